import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    font.family: "robotoregular"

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
        anchors.fill: parent
        color: control.pressed ? "#484848" : "#323232"
    }
}
