import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/address"

// The ADDRESS page: the map of the 512 DMX channels. Devices get a new start address by being
// dragged over the map; overlaps are resolved by dragging one device out of a channel's list
// of occupants; linked sub-devices of a responder move as one contiguous block.
Item {
    id: address

    property bool currentView: false
    // True while a drag started on a map cell, false while it started in the occupant menu.
    property bool rectHold: true
    property int currentChannel: -1
    property int currentRootIndex: -1
    property int deviceChannelsNumber: 0
    // The cell whose block is held, or null.
    property Item heldCell: null
    // The cell a drag is over, or null.
    property Item hoveredCell: null
    // True while a device is dragged out of the occupant menu.
    property bool stripDragging: false
    // The auto-patch plan the map previews (AutoPatchDialog), or null.
    property var patchPreview: null

    // The 512 channels never change; one copy spares a conversion per look-up.
    readonly property var channels: converter.channels

    // The software renderer leaves out what lies under an opaque rectangle, and keeps that
    // account as a region with a hole for every bar on the map: with hundreds of bars, keeping
    // it costs a scroll frame more than painting them. A radius under a pixel draws the same
    // square corners, yet makes a bar one that may show what lies under it.
    readonly property real barRadius: GraphicsInfo.api === GraphicsInfo.Software ? 0.5 : 0

    signal refreshRootDevAddress()

    ShownChannels {
        id: shownChannels
        page: address
        grid: grid
        current: address.currentView
        channels: address.channels
    }

    // The units of the responder `device` belongs to (entry 0 = the responder's root unit).
    // The device's `rootindex` is tried first; a device that was never tagged, or whose tag
    // is stale, is looked up in the controller's list.
    function entriesOf(device) {
        if (!device)
            return []
        var roots = converter.rdmdevices
        var tagged = device.rootindex
        if (tagged >= 0 && tagged < roots.length && roots[tagged]) {
            var entries = roots[tagged].subdevices
            if (entries.indexOf(device) >= 0)
                return entries
        }
        for (var i = 0; i < roots.length; ++i) {
            var candidate = roots[i] ? roots[i].subdevices : []
            if (candidate.indexOf(device) >= 0)
                return candidate
        }
        return []
    }

    // Channels of the linked sub-devices (entries 1 to n - 1) together.
    function linkedChannels(entries) {
        var sum = 0
        for (var i = 1; i < entries.length; ++i)
            sum += entries[i].dmxfootprint
        return sum
    }

    function channelsOf(device) {
        return device.subdeviceslinked ? linkedChannels(entriesOf(device)) : device.dmxfootprint
    }

    function firstOccupant(index) {
        var channel = channels[index]
        return channel && channel.occupied ? channel.occupieddevices[0] : null
    }

    function firstAddressed(entries) {
        if (entries.length === 0)
            return null
        return entries[0].dmxfootprint === 0 && entries.length > 1 ? entries[1] : entries[0]
    }

    // The start at which `count` channels fit from `wanted` on, or the last one at which they do.
    function fittingStart(wanted, count) {
        if (wanted > 0 && wanted <= channels.length - count)
            return wanted
        return Math.max(1, channels.length - count + 1)
    }

    function setStart(entries, device, start) {
        if (device.dmxstart === start)
            return
        device.dmxstart = start
        if (device === firstAddressed(entries))
            refreshRootDevAddress()
    }

    // Entries 1 to n - 1 one after another from `start`; entry 0 never moves with them.
    function chainFrom(entries, start) {
        var next = start
        for (var i = 1; i < entries.length; ++i) {
            setStart(entries, entries[i], next)
            next += entries[i].dmxfootprint
        }
    }

    function setLink(entries, linked) {
        for (var i = 1; i < entries.length; ++i)
            entries[i].subdeviceslinked = linked
    }

    // Hides (or shows again) the other parts of the pressed device while its block is dragged:
    // its own other channels, and with linked sub-devices the whole chain.
    function hide(hidden) {
        var device = grid.currentdevice
        if (!device)
            return
        device.hidechannel = hidden
        var index, occupant
        if (device.nosubdevices) {
            var first = device.dmxstart - 1
            for (index = Math.max(first, 0);
                 index < first + device.dmxfootprint && index < channels.length; ++index) {
                occupant = firstOccupant(index)
                if (occupant)
                    occupant.hidechannel = hidden
            }
            return
        }
        var entries = entriesOf(device)
        for (var i = 1; i < entries.length; ++i) {
            if (device.subdeviceslinked)
                entries[i].hidechannel = hidden
            index = entries[i].dmxstart - 1
            if (index === currentChannel || index < 0 || index >= channels.length)
                continue
            occupant = firstOccupant(index)
            if (occupant)
                occupant.hidechannel = hidden
        }
    }

    // Gives `device` (or, when linked, its responder's sub-devices) the start `wanted`, or the
    // last start at which its `count` channels fit.
    function place(device, wanted, count) {
        var entries = entriesOf(device)
        if (wanted > 0 && wanted <= channels.length - count)
            occupantMenu.close()
        var start = fittingStart(wanted, count)
        if (device.subdeviceslinked)
            chainFrom(entries, start)
        else
            setStart(entries, device, start)
    }

    function pressCell(cell, button) {
        var device = cell.occupant
        if (!device)
            return
        if (button === Qt.RightButton)
            openMenu(cell, device)
        rectHold = true
        grid.currentdevice = device
        currentChannel = cell.channelIndex
        currentRootIndex = device.rootindex
        deviceChannelsNumber = channelsOf(device)
        heldCell = cell
        cell.held = true
    }

    function openMenu(cell, device) {
        if (cell.multiple) {
            occupantMenu.occupants = cell.channel.occupieddevices
            occupantMenu.popup(cell, 0, 2 * grid.cellHeight)
        } else if (!device.nosubdevices) {
            (device.subdeviceslinked ? breakMenu : linkMenu).popup(cell, 0, 2 * grid.cellHeight)
        }
    }

    function coversSeveral(device) {
        return device.subdeviceslinked || deviceChannelsNumber > 1
    }

    // Where the hot spot of a dragged item (a held block, the strip's proxy) is on the map.
    function spotOf(item) {
        return item.mapToItem(grid.contentItem, 25, 25)
    }

    // The channel (1-based) under the hot spot of a dragged item, or -1 off the map. The map
    // may have scrolled under a pointer that stood still, so the hovered cell may not know it.
    function channelUnder(item) {
        var spot = spotOf(item)
        var index = grid.indexAt(spot.x, spot.y)
        return index >= 0 ? index + 1 : -1
    }

    // A held block being dragged hovers the cell under its hot spot, as a strip dragged out of
    // the occupant menu hovers the cell the map's drop area finds under it.
    function followBlock() {
        if (!mapMouse.drag.active || !heldCell) {
            dragOver(null)
            return
        }
        var spot = spotOf(heldCell.block)
        dragOver(grid.itemAt(spot.x, spot.y))
    }

    function releaseCell(cell) {
        var device = grid.currentdevice
        var wanted = cell.dragged ? channelUnder(cell.block) : -1
        var moved = cell.dragged
        cell.held = false
        cell.newchannel = -1
        cell.dragged = false
        heldCell = null
        if (!device)
            return
        if (coversSeveral(device))
            hide(false)
        if (moved && wanted > 0)
            place(device, wanted, deviceChannelsNumber)
    }

    function dragOver(cell) {
        if (cell === hoveredCell)
            return
        if (hoveredCell)
            hoveredCell.hovered = false
        hoveredCell = cell
        if (!cell)
            return
        cell.hovered = true
        enterCell(cell)
    }

    function enterCell(cell) {
        if (!rectHold) {
            occupantMenu.newchannel = cell.channelIndex + 1
            return
        }
        if (!heldCell || !grid.currentdevice)
            return
        heldCell.newchannel = cell.channelIndex + 1
        if (coversSeveral(grid.currentdevice))
            hide(true)
    }

    function grabStrip(strip) {
        rectHold = false
        occupantMenu.newchannel = -1
        var corner = strip.mapToItem(address, 0, 0)
        stripProxy.x = corner.x
        stripProxy.y = corner.y
        stripProxy.device = strip.device
        stripProxy.baseWidth = strip.width
    }

    function dropStrip(strip, moved) {
        var device = stripProxy.device
        var wanted = moved ? channelUnder(stripProxy) : -1
        stripProxy.device = null
        occupantMenu.newchannel = -1
        rectHold = true
        if (moved && device && wanted > 0)
            place(device, wanted, channelsOf(device))
    }

    function linkChannels() {
        var device = grid.currentdevice
        if (!device)
            return
        var entries = entriesOf(device)
        setLink(entries, true)
        chainFrom(entries, fittingStart(device.dmxstart, linkedChannels(entries)))
    }

    function breakChannels() {
        if (grid.currentdevice)
            setLink(entriesOf(grid.currentdevice), false)
    }

    // Tags the sub-devices of a responder whose devices have all been addressed with its index.
    function tagSubdevices(rootindex) {
        var roots = converter.rdmdevices
        if (rootindex < 0 || rootindex >= roots.length || !roots[rootindex])
            return
        var entries = roots[rootindex].subdevices
        for (var i = 1; i < entries.length; ++i)
            entries[i].rootindex = rootindex
    }

    Connections {
        target: devicelist
        function onFinishDeviceDataSet(rootindex) { address.tagSubdevices(rootindex) }
    }

    Shortcut {
        sequence: "Home"
        enabled: address.currentView
        onActivated: grid.scrollTo(0)
    }
    Shortcut {
        sequence: "End"
        enabled: address.currentView
        onActivated: grid.scrollTo(grid.count)
    }
    Shortcut {
        sequence: "PgUp"
        enabled: address.currentView
        onActivated: grid.scrollTo(grid.currentScrollIdx - grid.scrollStep)
    }
    Shortcut {
        sequence: "PgDown"
        enabled: address.currentView
        onActivated: grid.scrollTo(grid.currentScrollIdx + grid.scrollStep)
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 40
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 20
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint

        GridView {
            id: grid
            objectName: "grid"

            property QtObject currentdevice: null
            property int currentScrollIdx: 0
            readonly property int scrollStep: 150
            readonly property int columns: Math.max(1, Math.floor(width / cellWidth))

            // Puts the cell `index` at the top; before the first cell means the beginning,
            // past the last one the end. Home and End wait for the next pass of the event loop.
            // The view is moved, not asked to position itself: that would drop the cells of a
            // block held during the move, and the drag with them.
            function scrollTo(index) {
                currentScrollIdx = Math.max(0, Math.min(index, count))
                if (index <= 0 || index >= count)
                    Qt.callLater(showRowOf, currentScrollIdx)
                else
                    showRowOf(currentScrollIdx)
            }

            function showRowOf(index) {
                var last = originY + Math.max(0, contentHeight - height)
                var top = index >= count ? last : originY + Math.floor(index / columns) * cellHeight
                contentY = Math.max(originY, Math.min(last, top))
            }

            anchors.fill: parent
            anchors.margins: 1
            anchors.rightMargin: 16
            cellWidth: 50
            cellHeight: 50
            clip: true
            // Only the cells in view are made: each cell costs memory, and a cache of rows
            // beyond the view costs as many cells more for every frame of a scroll. A held cell
            // must outlive any scrolling, or its drag ends with it: while a block is dragged
            // every cell is kept (a row per cell reaches every cell whatever the columns).
            cacheBuffer: blockDragged ? count * cellHeight : 0
            boundsBehavior: Flickable.StopAtBounds
            model: shownChannels.model

            delegate: AddressCell {
                objectName: "channel" + (index + 1)
                channel: modelData
                channelIndex: index
                columns: grid.columns
                deviceChannels: address.deviceChannelsNumber
                pressedDevice: address.heldCell ? grid.currentdevice : null
                dragLayer: heldLayer
                barRadius: address.barRadius
            }

            // The cells' one drop area (for a strip dragged out of the occupant menu) and one
            // mouse area, over the whole map and moving with it: a point of the map is the cell
            // laid out there.
            DropArea {
                id: mapDrop
                objectName: "mapDrop"
                parent: grid.contentItem
                y: grid.originY
                width: grid.columns * grid.cellWidth
                height: grid.contentHeight
                onEntered: address.dragOver(grid.itemAt(drag.x + x, drag.y + y))
                onPositionChanged: address.dragOver(grid.itemAt(drag.x + x, drag.y + y))
                onExited: address.dragOver(null)

                MouseArea {
                    id: mapMouse
                    objectName: "mapMouse"

                    // The cell last pressed; it keeps the drag until the drag has ended.
                    property Item cell: null
                    // Where the pointer is while a cell is pressed, in the window's
                    // coordinates: the map moves when it scrolls under a pointer that does not.
                    property point pointer

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    preventStealing: true
                    drag.target: address.heldCell ? address.heldCell.block : null
                    // The block stays under the mouse, so that it lands where the pointer is.
                    drag.smoothed: false
                    drag.minimumX: -1
                    drag.maximumX: (grid.columns - 1) * grid.cellWidth
                    drag.minimumY: -1
                    drag.maximumY: heldLayer.height - grid.cellHeight
                    drag.onActiveChanged: {
                        if (drag.active && cell)
                            cell.dragged = true
                        address.followBlock()
                    }

                    onPositionChanged: {
                        pointer = mapToItem(null, mouse.x, mouse.y)
                        address.followBlock()
                    }
                    onPressed: {
                        var pressed = grid.itemAt(mouse.x, mouse.y + mapDrop.y)
                        // An empty channel takes no press: the map flicks as it would.
                        if (!pressed || !pressed.occupant) {
                            mouse.accepted = false
                            return
                        }
                        cell = pressed
                        pointer = mapToItem(null, mouse.x, mouse.y)
                        cell.dragged = false
                        address.pressCell(cell, mouse.button)
                    }
                    // A cell that left the view while pressed, and was dropped, has nothing to
                    // release.
                    onReleased: if (cell) address.releaseCell(cell)
                    onCanceled: {
                        if (!cell)
                            return
                        // Nothing is placed when the press is taken away.
                        cell.dragged = false
                        address.releaseCell(cell)
                    }
                }
            }

            readonly property bool blockDragged: address.heldCell !== null && address.heldCell.dragged

            PatchPreview {
                objectName: "patchPreview"
                columns: grid.columns
                cells: address.patchPreview ? address.patchPreview.cells : []
            }

            // The view takes the wheel only until a pressed cell keeps the mouse: once a block
            // is held it turns the first click into a flick and refuses the rest, and the map
            // stops short. While a block is dragged the map follows each click itself.
            WheelHandler {
                objectName: "heldWheel"
                target: null
                enabled: grid.blockDragged
                onWheel: {
                    var last = grid.originY + Math.max(0, grid.contentHeight - grid.height)
                    var step = -event.angleDelta.y / 120 * grid.cellHeight
                    grid.contentY = Math.max(grid.originY, Math.min(last, grid.contentY + step))
                }
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "gridScrollBar"
                parent: frame
                anchors.top: grid.top
                anchors.bottom: grid.bottom
                anchors.left: grid.right
                width: 15
                interactive: true
                policy: ScrollBar.AlwaysOn
            }
        }

        // The held block lies here, over the cells: it stays under the pointer while the map
        // scrolls, and a pressed bar ends at the map's last column, not in the scroll bar.
        Item {
            id: heldLayer
            objectName: "heldLayer"
            x: grid.x
            y: grid.y
            width: grid.columns * grid.cellWidth
            height: grid.height
            clip: true
        }
    }

    // While a block or a strip is dragged near the top or the bottom of the map, the map
    // scrolls, the faster the nearer the pointer is to the edge (or the further past it).
    Timer {
        id: edgeScroll
        objectName: "edgeScroll"
        interval: 16
        repeat: true
        running: address.currentView
                 && ((address.heldCell !== null && address.heldCell.dragged) || address.stripDragging)
        onTriggered: address.scrollNearEdge()
    }

    function pointerY() {
        if (stripDragging)
            return stripProxy.mapToItem(grid, 0, stripProxy.Drag.hotSpot.y).y
        return heldCell ? grid.mapFromItem(null, mapMouse.pointer.x, mapMouse.pointer.y).y
                        : grid.height / 2
    }

    function scrollNearEdge() {
        var zone = grid.cellHeight
        var y = pointerY()
        var depth = y < zone ? y - zone : Math.max(0, y - (grid.height - zone))
        if (depth === 0)
            return
        var step = (Math.abs(depth) >= zone ? 30 : 2 + 28 * Math.abs(depth) / zone)
                   * (depth < 0 ? -1 : 1)
        var last = grid.originY + Math.max(0, grid.contentHeight - grid.height)
        grid.contentY = Math.max(grid.originY, Math.min(last, grid.contentY + step))
    }

    // What moves over the map while a device is dragged out of the occupant menu.
    Rectangle {
        id: stripProxy
        objectName: "stripProxy"

        property QtObject device: null
        property real baseWidth: 0

        width: Math.max(baseWidth, device ? device.dmxfootprint * 50 : 0)
        height: 49
        z: 10
        color: Palette.surface
        visible: address.stripDragging

        Drag.active: address.stripDragging
        Drag.hotSpot.x: 25
        Drag.hotSpot.y: 25

        Text {
            anchors.fill: parent
            anchors.margins: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPointSize: 5
            textFormat: Text.PlainText
            font.family: "robotoregular"
            font.pointSize: 10
            color: Palette.text
            text: stripProxy.device ? stripProxy.device.devicelabel : ""
        }
    }

    KvMenu {
        id: occupantMenu
        objectName: "occupantMenu"
        width: 180

        property var occupants: []
        // Channel number (1-based) over which a strip dragged out of the menu was last.
        property int newchannel: -1

        opacity: address.stripDragging ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }

        Instantiator {
            model: occupantMenu.occupants
            delegate: KvMenuItem {
                objectName: "occupant" + index
                contentItem: OccupantStrip {
                    objectName: "occupantStrip" + index
                    device: modelData
                    proxy: stripProxy
                    onGrabbed: address.grabStrip(strip)
                    onDropped: address.dropStrip(strip, moved)
                    onDraggingChanged: address.stripDragging = dragging
                }
            }
            onObjectAdded: occupantMenu.insertItem(index, object)
            onObjectRemoved: occupantMenu.removeItem(object)
        }
    }

    KvMenu {
        id: linkMenu
        objectName: "linkMenu"
        width: 150

        KvMenuItem {
            objectName: "linkChannels"
            text: qsTr("Link channels")
            onTriggered: address.linkChannels()
        }
    }

    KvMenu {
        id: breakMenu
        objectName: "breakMenu"
        width: 150

        KvMenuItem {
            objectName: "breakChannels"
            text: qsTr("Break channels")
            onTriggered: address.breakChannels()
        }
    }
}
