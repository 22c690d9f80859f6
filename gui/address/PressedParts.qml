import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/SlotName.js" as SlotName

// What a pressed cell of the address map shows beyond its bar: the marker of an overlap left on
// the cell, and on the block, the rest of a bar longer than the rows it spreads over and the
// names of the pressed device's slots.
Item {
    id: parts

    // The cell (AddressCell) and the bar of its block.
    property Item cell: null
    property Item bar: null

    Rectangle {
        id: continuation
        objectName: "continuationBar"
        parent: parts.cell.block
        x: 0
        y: parts.bar.y + parts.bar.height
        width: (parts.cell.deviceChannels - Math.floor(parts.cell.deviceChannels / parts.cell.columns)
                * parts.cell.columns) * 50 - 1
        height: 49
        visible: parts.cell.stretched && parts.cell.occupant !== null && width > 0
        color: parts.cell.fill(false)
        border.color: parts.cell.border(false)
    }

    // Slot n of the pressed device sits where the bar covers its n-th channel.
    Repeater {
        objectName: "pressedSlots"
        parent: parts.cell.block
        model: parts.cell.showsSlots ? parts.cell.occupant.dmxslots : []

        Text {
            objectName: "pressedSlot" + index
            // Over the continued bar, whichever of the two is made first.
            z: 1
            x: (index % parts.cell.columns) * 50 + 2
            y: Math.floor(index / parts.cell.columns) * 50 + 35
            width: 46
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: "robotoregular"
            font.pointSize: 6
            color: Palette.background
            text: SlotName.of(utils, modelData)
        }
    }

    Rectangle {
        objectName: "overlapMarker"
        width: 49
        height: 49
        color: Palette.overlap
        visible: parts.cell.held && parts.cell.multiple

        Text {
            anchors.centerIn: parent
            font.family: "robotoregular"
            font.pointSize: 9
            color: Palette.background
            text: "*"
        }
    }
}
