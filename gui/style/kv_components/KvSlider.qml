import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

Slider {
    id: control

    orientation: Qt.Vertical

    background: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding
        implicitWidth: 1
        implicitHeight: 200
        width: 1
        height: control.availableHeight
        radius: 15
        color: Palette.sliderGroove

        Rectangle {
            width: parent.width
            height: control.visualPosition * parent.height
            color: Palette.sliderLevel
            radius: 15
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + control.visualPosition * (control.availableHeight - height + 2)
        implicitWidth: 20
        implicitHeight: 20
        radius: 13
        color: control.pressed ? Palette.sliderHandlePressed : Palette.sliderHandle
        border.color: Palette.sliderHandleEdge
    }
}
