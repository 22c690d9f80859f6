import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

// A tooltip in the window's dark palette; the control's own style would draw a light box.
ToolTip {
    id: control

    contentItem: KvLabel {
        text: control.text
        font.pointSize: 9
    }
    background: Rectangle {
        color: Palette.surface
        border.color: Palette.frame
        radius: 2
    }
}
