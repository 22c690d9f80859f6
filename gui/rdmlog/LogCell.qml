import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// One cell of a log row: plain text on one line (responders' labels are never rich text and
// may hold line breaks), cut short at the column's edge; a cut text shows whole in a tooltip
// while the pointer rests on it.
KvLabel {
    id: cell

    height: parent ? parent.height : 0
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    font.pointSize: 9

    HoverHandler {
        id: hover
        enabled: cell.truncated
    }

    KvToolTip {
        visible: hover.hovered && cell.truncated
        delay: 500
        text: cell.text
    }
}
