import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// One cell of a log row: plain text (responders' labels are never rich text), wrapped within
// its column so that nothing of it is cut; the row grows to its tallest cell.
KvLabel {
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    font.pointSize: 9
}
