import QtQuick 2.15
import QtQuick.Controls 2.15

// A tooltip in the window's dark palette; the control's own style would draw a light box.
ToolTip {
    id: control

    contentItem: KvLabel {
        text: control.text
        font.pointSize: 9
    }
    background: Rectangle {
        color: "#323232"
        border.color: "#484848"
        radius: 2
    }
}
