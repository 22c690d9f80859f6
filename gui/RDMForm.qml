import QtQuick 2.15
import "qrc:/gui/style/kv_components"
import "qrc:/gui/rdmform"
import "qrc:/gui/AddressOrder.js" as AddressOrder

// The RDM page's layout: the information block with the device's settings, and the three
// collapsible sections with their lists. RDM.qml derives from it and adds the selection and
// the writes to the device.
Item {
    id: rdmform

    // The selection: root device in converter.rdmdevices and entry in its subdevices.
    property int rootdevindex: 0
    property int subdevindex: 0
    readonly property var currentDevice: deviceAt(rootdevindex, subdevindex)
    // The responder's root entry, which holds the status of the whole responder.
    readonly property var rootEntry: deviceAt(rootdevindex, 0)

    property alias deviceinformation: deviceinformation
    property alias personalityModel: deviceinformation.personalityModel
    property alias tFDevicelabel: deviceinformation.tFDevicelabel
    property alias cBPersonality: deviceinformation.cBPersonality
    property alias sbStartAddress: deviceinformation.sbStartAddress
    property alias sbStartAddressRoot: deviceinformation.sbStartAddressRoot
    property alias lVStatistics: lVStatistics
    property alias lVSensors: lVSensors
    property alias lVParameters: lVParameters
    property alias dropDownStatistics: sectionStatistics.arrow
    property alias dropDownSensors: sectionSensors.arrow
    property alias dropDownParamiters: sectionParameters.arrow

    // Room above each section, below the last one, and the least an open section gets.
    readonly property int sectionGap: 25
    readonly property int bottomGap: 5
    readonly property int smallestSection: 100

    // A parameter editor was used; the responder counts as edited.
    signal parameterEdited()
    // A parameter editor wants value `index` of parameter `parindex` set to `value`.
    signal changeManufacturerParameter(int parindex, int index, var value)
    // A button parameter restarted the device; the device list reads it again.
    signal deviceRestarted()
    // A text parameter was sent: it can change what the device reports.
    signal textParameterSent()

    function rootAt(index) {
        var roots = converter.rdmdevices
        return index >= 0 && index < roots.length ? roots[index] : null
    }

    // The root device's entries (entry 0 is the root itself), or none.
    function entriesOf(rootindex) {
        var root = rootAt(rootindex)
        return root ? root.subdevices : []
    }

    function deviceAt(rootindex, subdeviceindex) {
        var entries = entriesOf(rootindex)
        return subdeviceindex >= 0 && subdeviceindex < entries.length ? entries[subdeviceindex] : null
    }

    // The highest start address the current device can take.
    function maxPosibleDeviceChannel() {
        var footprint = currentDevice ? currentDevice.dmxfootprint : 0
        return footprint > 1 ? 512 - footprint + 1 : 512
    }

    // The slots all entries of the current root device take together.
    function allDevicesLength() {
        var entries = entriesOf(rootdevindex)
        var length = 0
        for (var i = 0; i < entries.length; ++i)
            length += entries[i].dmxfootprint
        return length
    }

    function checkDevicesOrder() {
        return AddressOrder.inOrder(entriesOf(rootdevindex))
    }

    // The height of an open section: what is left under the information block once every
    // shown section has its gap above it and every closed one its header, so that all
    // headers stay in the window.
    function unfoldedHeight() {
        var sections = [sectionStatistics, sectionSensors, sectionParameters, sectionStatus]
        var shown = 0
        var open = 0
        for (var i = 0; i < sections.length; ++i) {
            if (!sections[i].shown)
                continue
            ++shown
            if (sections[i].open)
                ++open
        }
        open = Math.max(1, open)
        var available = height - deviceinformation.y - deviceinformation.height - bottomGap
                - shown * sectionGap - (shown - open) * sectionStatistics.collapsedHeight
        return Math.max(smallestSection, Math.floor(available / open))
    }

    function closeSections() {
        sectionStatistics.close()
        sectionSensors.close()
        sectionParameters.close()
        sectionStatus.close()
    }

    // Asks for the data the open sections show; the controller reads each only once.
    function requestSectionData() {
        if ((sectionStatistics.shown && sectionStatistics.open) || sectionParameters.open)
            converter.requestDeviceParameters(rootdevindex, subdevindex)
        if (sectionSensors.shown && sectionSensors.open)
            converter.requestDeviceSensors(rootdevindex, subdevindex)
    }

    // A click on the form's free space takes the focus from a field being edited, which ends
    // the edit as leaving the field does.
    MouseArea {
        objectName: "formBackground"
        anchors.fill: parent
        onPressed: rdmform.forceActiveFocus()
    }

    // Until a device is known there is nothing to show: say where the devices come from.
    KvLabel {
        objectName: "noDevicesHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 40
        anchors.top: sectionStatus.bottom
        anchors.topMargin: 40
        visible: converter.rdmdevices.length === 0
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: drawer.opened
              ? qsTr("No devices found yet. Search the DMX line with \"Discovery\" or \"Discovery with data\" at the foot of the device list on the left.")
              : qsTr("No devices found yet. Open the device list with the arrow at the left edge of the window, then search the DMX line with \"Discovery\" or \"Discovery with data\" at the foot of the list.")
    }

    // The log of this responder's transactions, for when it does not answer as it should.
    KvButton {
        id: formLogButton
        objectName: "formLogButton"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: 30
        width: Math.max(110, implicitWidth)
        font.pointSize: 10
        visible: rdmform.rootEntry !== null
        text: qsTr("Device log")
        onClicked: rdmLogDialog.make().openForDevice(rdmform.rootAt(rdmform.rootdevindex).uid)
    }

    InfoBlock {
        id: deviceinformation
        objectName: "deviceinformation"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: Math.max(170, neededHeight)
        enabled: false
        subdeviceShown: rdmform.subdevindex !== 0
    }

    FormSection {
        id: sectionStatistics
        objectName: "sectionStatistics"
        arrowName: "dropDownStatistics"
        anchors.top: deviceinformation.bottom
        anchors.topMargin: shown ? rdmform.sectionGap : 0
        anchors.left: parent.left
        anchors.right: parent.right
        lineWidth: rdmform.width - 15
        shown: rdmform.subdevindex === 0
        unfoldedHeight: rdmform.unfoldedHeight()
        title: qsTr("STATISTIC")
        onOpened: {
            sectionSensors.close()
            sectionParameters.close()
            sectionStatus.close()
            converter.requestDeviceParameters(rdmform.rootdevindex, rdmform.subdevindex)
        }

        StatisticsList {
            id: lVStatistics
            objectName: "lVStatistics"
            anchors.fill: parent
            anchors.margins: 5
            anchors.leftMargin: 35
        }
    }

    FormSection {
        id: sectionSensors
        objectName: "sectionSensors"
        arrowName: "dropDownSensors"
        anchors.top: sectionStatistics.bottom
        anchors.topMargin: shown ? rdmform.sectionGap : 0
        anchors.left: parent.left
        anchors.right: parent.right
        lineWidth: rdmform.width - 15
        shown: rdmform.subdevindex === 0
        unfoldedHeight: rdmform.unfoldedHeight()
        title: qsTr("SENSORS")
        onOpened: {
            sectionStatistics.close()
            sectionParameters.close()
            sectionStatus.close()
            converter.requestDeviceSensors(rdmform.rootdevindex, rdmform.subdevindex)
        }

        SensorsList {
            id: lVSensors
            objectName: "lVSensors"
            device: rdmform.currentDevice
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
        }
    }

    FormSection {
        id: sectionParameters
        objectName: "sectionParameters"
        arrowName: "dropDownParamiters"
        anchors.top: sectionSensors.bottom
        anchors.topMargin: rdmform.sectionGap
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        lineWidth: rdmform.width - 15
        unfoldedHeight: rdmform.unfoldedHeight()
        title: qsTr("ADVANCED RDM PARAMETERS")
        onOpened: {
            sectionStatistics.close()
            sectionSensors.close()
            sectionStatus.close()
            converter.requestDeviceParameters(rdmform.rootdevindex, rdmform.subdevindex)
        }

        ParametersList {
            id: lVParameters
            objectName: "lVParameters"
            form: rdmform
            anchors.fill: parent
            anchors.margins: 5
            anchors.leftMargin: 35
        }
    }

    // Only for a responder that reports status messages.
    FormSection {
        id: sectionStatus
        objectName: "sectionStatus"
        arrowName: "dropDownStatus"
        anchors.top: sectionParameters.bottom
        anchors.topMargin: shown ? rdmform.sectionGap : 0
        anchors.left: parent.left
        anchors.right: parent.right
        lineWidth: rdmform.width - 15
        shown: rdmform.rootEntry !== null && rdmform.rootEntry.statusmessages.length > 0
        unfoldedHeight: rdmform.unfoldedHeight()
        title: qsTr("STATUS MESSAGES")
        onOpened: {
            sectionStatistics.close()
            sectionSensors.close()
            sectionParameters.close()
        }

        StatusList {
            id: lVStatus
            objectName: "lVStatus"
            anchors.fill: parent
            anchors.margins: 5
            anchors.leftMargin: 35
            model: rdmform.rootEntry ? rdmform.rootEntry.statusmessages : []
        }
    }
}
