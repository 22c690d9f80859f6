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
            objectName: "dots"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 70
            height: 70
            opacity: control.running ? 1 : 0

            Behavior on opacity { OpacityAnimator { duration: 250 } }

            // A turn in six steps of one dot each, 1500 ms a turn: every step is a frame the
            // software renderer draws, so the spinner steps instead of redrawing at the
            // display's rate. The dots fade towards the tail, so a step reads as a turn.
            property int step: 0
            rotation: step * 60

            Timer {
                interval: 250
                repeat: true
                running: control.visible && control.running
                onTriggered: dots.step = (dots.step + 1) % 6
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
                    opacity: 0.3 + 0.14 * index
                    transform: [
                        Translate { y: -Math.min(dots.width, dots.height) * 0.5 + 5 },
                        Rotation { angle: index / repeater.count * 360; origin.x: 5; origin.y: 5 }
                    ]
                }
            }
        }
    }
}
