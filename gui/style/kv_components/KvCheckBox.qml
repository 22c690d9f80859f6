import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

CheckBox {
    id: control

    checked: true

    indicator: Rectangle {
        implicitWidth: 15
        implicitHeight: 15
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        radius: 2
        color: Palette.clear
        border.color: control.checked ? Palette.accent : Palette.textDim

        Rectangle {
            width: 14
            height: 14
            anchors.centerIn: parent
            radius: 1
            border.width: 1
            border.color: parent.border.color
            color: control.checked ? Palette.accent : Palette.background

            Image {
                anchors.fill: parent
                source: "image://images/accept"
                sourceSize: Qt.size(width, height)
                visible: control.checked
            }
        }
    }

    contentItem: Item { }
}
