import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

BusyIndicator {
    id: control

    contentItem: Item {
        implicitWidth: 70
        implicitHeight: 70

        Item {
            id: dots
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 70
            height: 70
            opacity: control.running ? 1 : 0

            Behavior on opacity { OpacityAnimator { duration: 250 } }

            RotationAnimator {
                target: dots
                running: control.visible && control.running
                from: 0
                to: 360
                loops: Animation.Infinite
                duration: 1500
            }

            Repeater {
                id: repeater
                model: 6

                Rectangle {
                    x: (dots.width - width) / 2
                    y: (dots.height - height) / 2
                    width: 12
                    height: 12
                    radius: 5
                    color: Palette.text
                    transform: [
                        Translate { y: -Math.min(dots.width, dots.height) * 0.5 + 5 },
                        Rotation { angle: index / repeater.count * 360; origin.x: 5; origin.y: 5 }
                    ]
                }
            }
        }
    }
}
