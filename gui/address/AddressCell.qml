import QtQuick 2.15
import "qrc:/gui/style"

// One channel of the address map: which device sits on it, and the block that is dragged to
// give that device another start address. The page owns the rules and the pointer; the cell
// shows.
// A map makes a row of cells at each step of a scroll, so a cell carries only what every cell
// shows: the map's one mouse area takes presses and drags for all of them, and what only a
// pressed or hovered cell shows is made the first time it is.
Item {
    id: cell

    property QtObject channel: null
    property int channelIndex: -1
    // Cells per row of the map, and the channels of the device being pressed.
    property int columns: 1
    property int deviceChannels: 0
    // The device whose block is held, wherever it was pressed.
    property QtObject pressedDevice: null
    // Where the block goes while it is held: a layer over the map that stands still while the
    // map scrolls under it, and ends at the map's last column.
    property Item dragLayer: null
    // The corner radius of the device bar (see the page's barRadius).
    property real barRadius: 0
    readonly property alias block: block

    property bool held: false
    // Channel number (1-based) over which the dragged block was last; -1 before any.
    property int newchannel: -1
    // Whether the block really moved since the press; a plain click places nothing.
    property bool dragged: false
    // A drag is over the cell (the page follows the pointer).
    property bool hovered: false

    readonly property QtObject occupant: channel ? channel.firstoccupant : null
    readonly property bool multiple: channel !== null && channel.multiplyoccupied
    readonly property bool stretched: held && deviceChannels > columns
    // A part of the device being dragged, or of its chain: it shows again at the drop.
    readonly property bool hiddenPart: !held && occupant !== null && occupant.hidechannel
    readonly property bool textDark: occupant !== null && !hovered && !hiddenPart
    // A pressed device that describes its slots shows what each of its channels does.
    readonly property bool showsSlots: held && occupant !== null && !occupant.subdeviceslinked
                                       && occupant.dmxslots.length > 0
    // This cell lies under the held bar of its own device, which names the slots: its texts
    // would show through.
    readonly property bool underSlots: !held && occupant !== null && occupant === pressedDevice
                                       && !occupant.subdeviceslinked
                                       && occupant.dmxslots.length > 0

    // The parts only a pressed cell shows; made at the first press and kept while the cell is.
    property Item pressedParts: null
    // The block's fade to and from the hover colour; made at the first hover and kept while
    // the cell is.
    property QtObject hoverFade: null

    onHoveredChanged: {
        if (!hoverFade)
            hoverFade = Qt.createComponent("qrc:/gui/address/HoverFade.qml")
                        .createObject(cell, {target: block})
        hoverFade.to = hovered ? Palette.hover : Palette.clear
        hoverFade.restart()
    }

    width: 50
    height: 50
    z: held ? 1001 : 0

    function fill(withHighlight) {
        if (hovered)
            return Palette.hover
        if (!occupant)
            return Palette.background
        if (withHighlight && channel.highlighted)
            return Palette.highlight
        if (multiple) {
            if (!held)
                return Palette.overlap
            if (occupant.subdeviceslinked)
                return Palette.linked
            if (occupant.nosubdevices)
                return occupant.dmxfootprint > 1 ? Palette.linked : Palette.occupied
            return Palette.occupied
        }
        return occupant.nosubdevices || occupant.subdeviceslinked ? Palette.linked : Palette.occupied
    }

    function border(withHighlight) {
        if (!occupant)
            return Palette.frameFaint
        if (withHighlight && channel.highlighted)
            return Palette.highlight
        if (multiple) {
            if (!held)
                return Palette.overlap
            if (occupant.subdeviceslinked || occupant.nosubdevices)
                return Palette.linked
            return Palette.occupied
        }
        return occupant.nosubdevices || occupant.subdeviceslinked ? Palette.linked : Palette.occupied
    }

    // While held the block leaves the cell for the map's layer, where it stays in place on
    // screen; it comes back on release.
    onHeldChanged: {
        if (held) {
            if (!pressedParts)
                pressedParts = Qt.createComponent("qrc:/gui/address/PressedParts.qml")
                               .createObject(cell, {cell: cell, bar: bar, z: 2})
            var corner = block.mapToItem(dragLayer, 0, 0)
            block.parent = dragLayer
            block.x = corner.x
            block.y = corner.y
        } else {
            block.parent = cell
            block.x = 0
            block.y = 0
        }
    }

    Rectangle {
        id: block
        objectName: "block"
        width: 50
        height: 50
        color: Palette.clear
        border.width: 1
        border.color: Palette.frameFaint
        opacity: cell.held ? 0.5 : 1
        z: cell.held ? 1000 : 0

        Rectangle {
            id: bar
            objectName: "deviceBar"
            x: 0
            // A pressed device spreads over whole rows from the block down.
            y: cell.held ? 0 : (parent.height - height) / 2
            width: cell.held ? Math.min(cell.deviceChannels * 50 - 1, cell.columns * 50) : 49
            height: cell.stretched ? Math.floor(cell.deviceChannels / cell.columns) * 50 : 49
            visible: cell.occupant !== null && !cell.hiddenPart
            color: cell.fill(true)
            border.color: cell.border(true)
            radius: cell.barRadius
            antialiasing: false
        }

        Text {
            objectName: "deviceName"
            x: bar.x + (bar.width - width) / 2
            y: bar.y + (bar.height - height) / 2
            width: block.width - 6
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: "robotoregular"
            font.pointSize: 9
            color: cell.textDark ? Palette.textOnColour : Palette.text
            text: !cell.occupant || cell.hovered || cell.underSlots || cell.hiddenPart ? ""
                  : cell.multiple && !cell.held ? "*" : cell.occupant.rootdevicelabel
        }

        Text {
            objectName: "subdeviceLabel"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            anchors.horizontalCenter: parent.horizontalCenter
            width: block.width - 6
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            font.family: "robotoregular"
            font.pointSize: 6
            color: cell.textDark ? Palette.textOnColour : Palette.text
            visible: !(cell.held && cell.occupant && cell.occupant.subdeviceslinked)
                     && !cell.showsSlots
            text: !cell.occupant || cell.hovered || (cell.multiple && !cell.held)
                  || cell.underSlots || cell.hiddenPart ? "" : cell.occupant.devicelabel
        }
    }

    Text {
        objectName: "channelNumber"
        // Over the block, which is put back last on release, and under the pressed parts.
        z: 1
        anchors.top: parent.top
        anchors.topMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 12
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        minimumPointSize: 5
        font.family: "robotoregular"
        font.pointSize: 8
        color: cell.textDark && !cell.held && !cell.occupant.hidechannel ? Palette.textOnColour : Palette.text
        text: cell.channelIndex + 1
    }
}
