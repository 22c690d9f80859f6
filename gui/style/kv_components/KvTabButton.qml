import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

TabButton {
    id: control

    font.family: "robotoregular"
    font.pointSize: 12

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.checked ? Palette.accent : Palette.textDim
        opacity: control.enabled ? 1 : 0.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        color: Palette.background
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Palette.accent
            visible: control.checked
        }
    }
}
