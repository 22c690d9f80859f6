import QtQuick 2.15
import "qrc:/gui/style"

// The label of the unit on a cell of the address map, at the foot of the cell's block.
Text {
    // The cell (AddressCell) whose block the label lies on.
    property Item cell: null

    objectName: "subdeviceLabel"
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 3
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width - 6
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideMiddle
    textFormat: Text.PlainText
    font.family: "robotoregular"
    font.pointSize: 6
    color: cell.textDark ? Palette.textOnColour : Palette.text
    visible: !(cell.held && cell.occupant && cell.occupant.subdeviceslinked) && !cell.showsSlots
    text: cell.subdeviceText
}
