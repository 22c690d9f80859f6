import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

Button {
    id: control

    font.family: "robotoregular"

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
        anchors.fill: parent
        color: control.pressed ? Palette.hover : Palette.surface
    }
}
