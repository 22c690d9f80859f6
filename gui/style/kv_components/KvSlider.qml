import QtQuick 2.15
import QtQuick.Controls 2.15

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
        color: "#3594d3"

        Rectangle {
            width: parent.width
            height: control.visualPosition * parent.height
            color: "white"
            radius: 15
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + control.visualPosition * (control.availableHeight - height + 2)
        implicitWidth: 20
        implicitHeight: 20
        radius: 13
        color: control.pressed ? "#f0f0f0" : "#f6f6f6"
        border.color: "#bdbebf"
    }
}
