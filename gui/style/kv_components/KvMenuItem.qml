import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

MenuItem {
    id: control

    font.family: "robotoregular"
    font.pointSize: 10

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.pressed ? Palette.text : Palette.textDim
        opacity: control.enabled ? 1 : 0.3
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: control.hovered ? Palette.hover : Palette.clear
    }
}
