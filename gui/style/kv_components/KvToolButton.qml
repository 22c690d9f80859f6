import QtQuick 2.15
import QtQuick.Controls 2.15

ToolButton {
    id: control

    font.family: "robotoregular"
    font.pointSize: 10

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.pressed ? "#d7d7d7" : "#a8a8a8"
        opacity: control.enabled ? 1 : 0.3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 70
        implicitHeight: 35 // the menu bar's height
        color: control.hovered ? "#484848" : (control.enabled ? "#323232" : "#282828")
        opacity: control.enabled ? 1 : 0.5
    }
}
