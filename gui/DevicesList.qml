import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/devicelist"

// The list of found RDM responders, shown in the window's drawer: one tile per root device in
// the controller's order, the discoveries, the re-read of a device, identify, copy and paste.
// It holds no device data of its own; what it selects it announces with currentDeviceIndex.
Item {
    id: devicelist

    // A re-read of the current root device was asked for: rebuild when the controller is idle.
    property bool newValues: false
    // The copy buffer holds values confirmed in the copy dialog.
    property bool toPaste: false
    readonly property bool devicesListEmpty: converter.rdmdevices.length === 0
    // A discovery has started and no device has been announced since.
    property bool afterRefresh: true
    // Root index to select again after a re-read.
    property int selectDevice: 0

    // The device last announced; paste writes into it.
    property int announcedRoot: -1
    property int announcedSubdevice: 0
    // The root device read in full last, until the view has followed it; -1 when it has.
    property int lastRead: -1

    signal currentDeviceIndex(int rootindex, int subdeviceindex)
    signal refreshData()
    signal deviceChanged()
    signal subdeviceChanged()
    signal finishDeviceDataSet(int rootindex)
    signal closeTabs()
    signal readyForRefresh(bool ready)

    enabled: !converter.busy

    function rootAt(index) {
        var roots = converter.rdmdevices
        return index >= 0 && index < roots.length ? roots[index] : null
    }

    function announce(rootindex, subdeviceindex) {
        lVDevices.subdeviceindex = subdeviceindex
        announcedRoot = rootindex
        announcedSubdevice = subdeviceindex
        afterRefresh = false
        currentDeviceIndex(rootindex, subdeviceindex)
    }

    function clearCopyBuffer() {
        utils.clearParamToCopy()
        toPaste = false
    }

    function startDiscovery(level) {
        clearCopyBuffer()
        dmxout.stopDMX()
        refreshData()
        closeTabs()
        afterRefresh = true
        converter.discoverDevices(level)
    }

    function selectRoot(tile, fromArrow) {
        if (!fromArrow)
            deviceChanged()
        var root = rootAt(tile.rootIndex)
        if (root && root.fullinfoavailable) {
            if (lVDevices.currentIndex !== tile.rootIndex)
                lVDevices.currentIndex = tile.rootIndex
            refreshData()
            announce(tile.rootIndex, 0)
        } else if (root) {
            // Not read in full yet: read it; the tile becomes current once it is complete.
            converter.getRootdeviceInfo(root.uid)
        }
        if (!fromArrow)
            tile.selectedRow = 0
    }

    function selectSubdevice(tile, entry) {
        subdeviceChanged()
        lVDevices.currentIndex = tile.rootIndex
        tile.selectedRow = entry
        announce(tile.rootIndex, entry)
    }

    function rereadCurrent() {
        var root = rootAt(lVDevices.currentIndex)
        if (!root)
            return
        selectDevice = lVDevices.currentIndex
        converter.getRootdeviceInfo(root.uid)
        newValues = true
    }

    // Writes every copied value into the parameter with the same PID of the announced device.
    function paste() {
        var root = rootAt(announcedRoot)
        var entries = root ? root.subdevices : []
        var device = announcedSubdevice >= 0 && announcedSubdevice < entries.length
                ? entries[announcedSubdevice] : null
        var parameters = device ? device.parameters : []
        for (var i = 0; i < parameters.length; ++i) {
            var values = utils.getParamToCopy(parameters[i].pid)
            if (values.length === 0 || values[0] === -1)
                continue
            for (var j = 0; j < values.length; ++j)
                parameters[i].changeValue(j, values[j])
        }
        clearCopyBuffer()
        rereadCurrent()
    }

    // The row of the current tile that is selected, when it still names an entry.
    function currentRow() {
        var tile = lVDevices.currentItem
        var root = rootAt(lVDevices.currentIndex)
        if (!tile || !root)
            return 0
        return tile.selectedRow < root.subdevices.length ? tile.selectedRow : 0
    }

    // The tiles follow the controller's list, which only grows at its end or is emptied as a
    // whole; a model of its own lets new tiles come in and old ones go out animated, and
    // keeps the tiles that stay.
    function syncTiles() {
        var roots = converter.rdmdevices
        var keep = 0
        while (keep < tiles.count && keep < roots.length && tiles.get(keep).uid === roots[keep].uid)
            ++keep
        if (keep < tiles.count)
            tiles.remove(keep, tiles.count - keep)
        for (var i = keep; i < roots.length; ++i)
            tiles.append({ "uid": roots[i].uid })
    }

    ListModel { id: tiles }

    Component.onCompleted: syncTiles()

    Connections {
        target: converter

        function onRdmdevicesChanged() { devicelist.syncTiles() }

        function onBusyChanged(busy) {
            // What the read completed decides what becomes current first.
            devicelist.followRead()
            if (!busy) {
                var root = devicelist.rootAt(lVDevices.currentIndex)
                if (root && root.fullinfoavailable) {
                    // A finished read of parameters or sensors leaves the chosen sub-device
                    // chosen; a re-read starts again from the root.
                    var row = devicelist.newValues ? 0 : devicelist.currentRow()
                    devicelist.announce(lVDevices.currentIndex, row)
                }
            }
            if (!converter.busy && devicelist.newValues) {
                lVDevices.model = null
                lVDevices.model = tiles
                lVDevices.currentIndex = devicelist.selectDevice
                devicelist.newValues = false
            }
        }

        function onDevicesAddressed() { devicelist.finishDeviceDataSet(lVDevices.currentIndex) }
    }

    Connections {
        target: mainMenu

        function onRefreshData() {
            devicelist.clearCopyBuffer()
            devicelist.afterRefresh = true
        }

        function onRefreshParameters() { devicelist.rereadCurrent() }
    }

    Connections {
        target: copydialog.dialog
        function onValuesCopied() { devicelist.toPaste = true }
        function onValuesDropped() { devicelist.toPaste = false }
    }

    Connections {
        target: rdmwidget
        function onDeviceRestarted() { devicelist.rereadCurrent() }
    }

    KvLabel {
        id: title
        objectName: "devicesTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: recTabBar.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("FOUND DEVICES - ") + converter.rdmdevices.length
    }

    ListView {
        id: lVDevices
        objectName: "lVDevices"

        // The sub-device index that goes with the current selection.
        property int subdeviceindex: 0

        anchors.top: title.bottom
        anchors.bottom: toolBar.top
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        spacing: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Tiles are made as they scroll into view; a rig of a hundred responders keeps no
        // screens of them in reserve.
        cacheBuffer: 0
        // The view jumps to the current tile: a discovery makes the last of a hundred tiles
        // current, and gliding there would scroll thousands of pixels for seconds, making and
        // dropping tiles on every frame, also while the drawer's page is not shown.
        highlightMoveDuration: 0
        model: tiles

        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        delegate: RootDeviceTile {
            id: tile
            objectName: "rootTile" + index
            width: lVDevices.width - 12
            root: index >= 0 && index < converter.rdmdevices.length ? converter.rdmdevices[index] : null
            rootIndex: index
            current: ListView.isCurrentItem
            highlighted: current && !devicelist.afterRefresh
            identifyAllowed: swipeView.currentIndex !== 2

            onTileReleased: {
                devicelist.selectRoot(tile, fromArrow)
            }
            onRowReleased: devicelist.selectSubdevice(tile, entry)
            // Identify finds fixtures one after the other; the selection stays where it is.
            onIdentifyToggled: if (root) root.identifyDevice(on)
        }
    }

    // A root device read in full becomes the current one. This follows the controller, not
    // the tiles: the view makes tiles only for what it shows, and which those are depends on
    // the window's size. Reads that complete together move the view once, to the last of them,
    // instead of making the tiles of every place in between.
    function followRead() {
        if (lastRead >= 0 && lastRead < tiles.count)
            lVDevices.currentIndex = lastRead
        lastRead = -1
    }

    Connections {
        target: converter
        function onRootdeviceRead(rootindex) {
            devicelist.lastRead = rootindex
            Qt.callLater(devicelist.followRead)
        }
    }

    Rectangle {
        id: toolBar
        objectName: "devicesToolBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.right: parent.right
        height: 25
        color: Palette.surface

        ToolBarButton {
            id: btnAddDiscovery
            objectName: "btnAddDiscovery"
            imgSource: "image://images/search_add"
            tip: qsTr("Add Discovery")
            onClicked: converter.discoverDevices(0)
        }

        ToolBarButton {
            id: btnDiscovery
            objectName: "btnDiscovery"
            anchors.left: btnAddDiscovery.right
            anchors.leftMargin: 7
            imgSource: "image://images/search"
            tip: qsTr("Discovery")
            onClicked: devicelist.startDiscovery(1)
        }

        ToolBarButton {
            id: btnDiscoveryData
            objectName: "btnDiscoveryData"
            anchors.left: btnDiscovery.right
            anchors.leftMargin: 7
            imgSource: "image://images/search_data"
            tip: qsTr("Discovery with data")
            onClicked: devicelist.startDiscovery(2)
        }

        ToolBarButton {
            id: btnRefresh
            objectName: "btnRefresh"
            anchors.left: btnDiscoveryData.right
            anchors.leftMargin: 7
            imgSource: "image://images/refresh"
            tip: qsTr("Refresh parameters")
            dimmedWhenDisabled: true
            enabled: {
                var root = devicelist.rootAt(lVDevices.currentIndex)
                return !devicelist.devicesListEmpty && root !== null && root.fullinfoavailable
            }
            onEnabledChanged: devicelist.readyForRefresh(enabled)
            onClicked: devicelist.rereadCurrent()
        }

        ToolBarButton {
            id: btnCopy
            objectName: "btnCopy"
            anchors.left: btnRefresh.right
            anchors.leftMargin: 7
            imgSource: "image://images/copy"
            tip: qsTr("Copy")
            dimmedWhenDisabled: true
            enabled: !devicelist.devicesListEmpty
            onClicked: copydialog.open()
        }

        ToolBarButton {
            id: btnPaste
            objectName: "btnPaste"
            anchors.left: btnCopy.right
            anchors.leftMargin: 7
            imgSource: "image://images/paste"
            tip: qsTr("Paste")
            dimmedWhenDisabled: true
            enabled: devicelist.toPaste
            onClicked: devicelist.paste()
        }
    }
}
