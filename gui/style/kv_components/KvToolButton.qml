import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

ToolButton {
    id: control

    font.family: "robotoregular"
    font.pointSize: 10

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.pressed ? Palette.text : Palette.textDim
        opacity: control.enabled ? 1 : 0.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 70
        implicitHeight: 35 // the menu bar's height
        color: control.hovered ? Palette.hover : (control.enabled ? Palette.surface : Palette.background)
        opacity: control.enabled ? 1 : 0.5
    }
}
