import QtQuick 2.15
import "qrc:/gui/AddressOrder.js" as AddressOrder

// The RDM page: loads the device chosen in the device list into the form and writes what the
// user changes back to the device model, which sends the RDM commands. Loading only reads:
// every box gets its range before its value, and only the user's own changes are written.
RDMForm {
    id: rdm

    // The label the field holds when editing finished; Enter sends it.
    property string labelToSet
    // A text parameter was sent: load the device again once the controller is idle.
    property bool pendingCommandRefresh: false
    // The device whose lists the form shows, or null. The lists follow it whenever it
    // publishes new ones, busy or not: it deletes the objects of its old lists soon after.
    property QtObject shownDevice: null

    // Marks the responder as edited; the device list shows the marker.
    function markModified() {
        var entries = entriesOf(rootdevindex)
        if (entries.length > 0)
            entries[0].modifypropertyvalue = true
    }

    // Puts the sub-devices after entry 1 one behind the other, starting where entry 1 ends.
    function setOrderAllSubdev() {
        var entries = entriesOf(rootdevindex)
        if (entries.length < 3)
            return
        var footprint = entries[1].dmxfootprint
        var start = entries[1].dmxstart
        for (var i = 2; i < entries.length; ++i) {
            entries[i].dmxstart = start + footprint
            footprint += entries[i].dmxfootprint
        }
    }

    // The device label is being typed.
    readonly property bool labelEditing: tFDevicelabel.activeFocus

    // A press at `point` (window coordinates) outside the label field ends its editing, as
    // leaving the field does: most of the window takes no focus that would end it.
    function pressedAt(point) {
        if (!tFDevicelabel.contains(tFDevicelabel.mapFromItem(null, point.x, point.y)))
            rdm.forceActiveFocus()
    }

    // Editing the label ended, with Enter or by leaving the field: the field shows the device's
    // label again; only Enter then sends what was typed.
    function finishLabelEditing() {
        labelToSet = tFDevicelabel.text
        var current = currentDevice ? currentDevice.devicelabel : ""
        if (tFDevicelabel.text !== current)
            tFDevicelabel.text = current
    }

    function emptyLists() {
        lVStatistics.model = []
        lVSensors.model = []
        lVParameters.model = []
    }

    function showLists(device) {
        shownDevice = device
        lVStatistics.model = device.parameters
        lVStatistics.currentIndex = 0
        lVSensors.model = device.sensors
        lVSensors.currentIndex = 0
        lVParameters.model = device.parameters
        lVParameters.currentIndex = -1
    }

    // A box's range from 1 up, never below 1 whatever the device reports.
    function setRange(box, to) {
        box.from = 1
        box.to = Math.max(1, to)
    }

    // Shows `unit`'s start address in `box`, whose range ends at `to`. A unit without slots
    // (footprint 0) or without an address in the universe has nothing to show or to change.
    function showStart(box, unit, to) {
        var addressed = unit.dmxstart >= 1 && unit.dmxstart <= 512 && unit.dmxfootprint !== 0
        box.enabled = addressed
        box.noValueText = addressed ? "" : "---"
        setRange(box, to)
        box.value = unit.dmxstart
    }

    function showNoStart(box) {
        box.enabled = true
        box.noValueText = ""
        box.value = 1
    }

    function showNoDevice() {
        shownDevice = null
        deviceinformation.enabled = false
        deviceinformation.devicemodel = ""
        deviceinformation.productcategory = ""
        deviceinformation.manufacturer = ""
        deviceinformation.softwareversion = ""
        deviceinformation.rdmversion = ""
        deviceinformation.footprint = ""
        tFDevicelabel.text = ""
        personalityModel.clear()
        showNoStart(sbStartAddress)
        showNoStart(sbStartAddressRoot)
        sbStartAddressRoot.correctValue = false
        emptyLists()
    }

    function setCurrentDevice(rootindex, subdeviceindex) {
        // A label being typed belongs to the device shown until now.
        if (tFDevicelabel.activeFocus)
            rdm.forceActiveFocus()
        rootdevindex = rootindex
        subdevindex = subdeviceindex
        converter.highlightOccupiedChannel(rootindex, subdeviceindex)

        var entries = rootindex !== -1 && subdeviceindex !== -1 ? entriesOf(rootindex) : []
        var device = subdeviceindex >= 0 && subdeviceindex < entries.length ? entries[subdeviceindex] : null
        if (!device) {
            showNoDevice()
            return
        }
        var first = AddressOrder.firstAddressed(entries)

        deviceinformation.enabled = true
        deviceinformation.devicemodel = device.devicemodel
        deviceinformation.productcategory = utils.productCategoryText(device.productcategory)
        deviceinformation.manufacturer = device.manufacturer
        deviceinformation.softwareversion = device.softwareversion
        deviceinformation.rdmversion = device.rdmversion
        deviceinformation.footprint = String(device.dmxfootprint)
        tFDevicelabel.text = device.devicelabel

        personalityModel.clear()
        var personalities = device.personalities
        for (var i = 0; i < personalities.length; ++i)
            personalityModel.append({ "description": personalities[i].description })
        cBPersonality.currentIndex = device.currentpersonality

        sbStartAddressRoot.correctValue = !checkDevicesOrder()

        showStart(sbStartAddress, device, maxPosibleDeviceChannel())
        if (entries.length === 1)
            showStart(sbStartAddressRoot, device, maxPosibleDeviceChannel())
        else
            showStart(sbStartAddressRoot, first, 512 - allDevicesLength() + 1)

        showLists(device)
        requestSectionData()
    }

    // The device shown is gone (a new discovery, a re-read after a personality change): show
    // nothing rather than what is no longer there.
    onCurrentDeviceChanged: if (!currentDevice) showNoDevice()

    onChangeManufacturerParameter: {
        var parameters = currentDevice ? currentDevice.parameters : []
        if (parindex >= 0 && parindex < parameters.length)
            parameters[parindex].changeValue(index, value)
    }

    onParameterEdited: markModified()

    // The root device is read again; the form reloads it once the controller is idle.
    onTextParameterSent: {
        pendingCommandRefresh = true
        converter.getRootdeviceInfo(converter.rdmdevices[rootdevindex].uid)
    }

    Connections {
        target: mainMenu
        function onRefreshData() { rdm.emptyLists() }
        function onCloseTabs() { rdm.closeSections() }
    }

    Connections {
        target: devicelist
        function onRefreshData() { rdm.emptyLists() }
        function onCloseTabs() { rdm.closeSections() }
    }

    Connections {
        target: rdm.shownDevice
        function onParametersChanged() {
            lVStatistics.model = rdm.shownDevice.parameters
            lVParameters.model = rdm.shownDevice.parameters
        }
        function onSensorsChanged() { lVSensors.model = rdm.shownDevice.sensors }
    }

    // The addressing view moved devices: show the root device's start address again.
    Connections {
        target: address
        function onRefreshRootDevAddress() {
            var first = AddressOrder.firstAddressed(rdm.entriesOf(rdm.rootdevindex))
            if (first)
                sbStartAddressRoot.value = first.dmxstart
        }
    }

    Connections {
        target: converter
        function onBusyChanged(busy) {
            if (!busy && rdm.pendingCommandRefresh) {
                rdm.pendingCommandRefresh = false
                rdm.setCurrentDevice(rdm.rootdevindex, rdm.subdevindex)
            }
        }
    }

    Connections {
        target: tFDevicelabel
        function onTextEdited() { rdm.markModified() }
        function onEditingFinished() { rdm.finishLabelEditing() }
    }

    Connections {
        target: deviceinformation
        function onLabelEntered() {
            rdm.finishLabelEditing()
            if (rdm.rootdevindex === -1 || rdm.subdevindex === -1 || !rdm.currentDevice)
                return
            rdm.currentDevice.devicelabel = rdm.labelToSet
            if (rdm.subdevindex === 0)
                rdm.rootAt(rdm.rootdevindex).name = rdm.labelToSet
            tFDevicelabel.text = rdm.labelToSet
        }
    }

    Connections {
        target: cBPersonality
        function onActivated(index) {
            rdm.markModified()
            if (rdm.currentDevice)
                rdm.currentDevice.currentpersonality = index
        }
    }

    Connections {
        target: sbStartAddress
        function onValueModified() {
            rdm.markModified()
            if (rdm.rootdevindex !== -1 && rdm.subdevindex !== -1 && rdm.currentDevice)
                rdm.currentDevice.dmxstart = sbStartAddress.value
        }
    }

    Connections {
        target: sbStartAddressRoot
        function onValueModified() {
            var value = sbStartAddressRoot.value
            var entries = rdm.entriesOf(rdm.rootdevindex)
            if (rdm.rootdevindex !== -1 && rdm.subdevindex !== -1 && entries.length > 0) {
                if (entries.length === 1) {
                    entries[0].dmxstart = value
                } else {
                    AddressOrder.firstAddressed(entries).dmxstart = value
                    rdm.setOrderAllSubdev()
                }
            }
            rdm.markModified()
            sbStartAddressRoot.correctValue = !rdm.checkDevicesOrder()
        }
    }
}
