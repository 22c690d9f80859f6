import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/dmxout"

// Layout of the DMX OUT page: the settings bar with the send switch and the line timing, the
// row of level and selection buttons with the range of channels shown, and the channel grid.
// The rules live in DMXout.
Item {
    id: form

    // Indices of the first and last channel shown.
    property int rangeBegin: 0
    property int rangeEnd: 511
    // Channels selected through this page (not through the set-selected dialog).
    property int checkedCount: 1
    // Index of the channel whose check box was used last.
    property int currentChannel: 0
    property bool isDialogOpend: false
    property bool currentView: false
    // Above this many selected channels a level goes out only when a slider is released.
    readonly property int maxSmoothChannelNumber: 16

    property alias swSendDMX: swSendDMX
    property alias channelsGrid: channelsGrid
    property alias btnDefaults: btnDefaults
    property alias btnAllFull: btnAllFull
    property alias btnAllZero: btnAllZero
    property alias btnSelectAll: btnSelectAll
    property alias btnDeselectAll: btnDeselectAll
    property alias btnSetSelected: btnSetSelected
    property alias fieldRangeBegin: fieldRangeBegin
    property alias fieldRangeEnd: fieldRangeEnd

    // A cell's check box was used.
    signal channelToggled(int index, bool selected)

    width: 800
    height: 640

    ShownChannels {
        id: shownChannels
        page: form
        grid: channelsGrid
        current: form.currentView
        channels: converter.channels
    }

    GridLayout {
        id: settingsBar
        objectName: "settingsBar"
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.right: btnDefaults.left
        anchors.rightMargin: 10
        // Two lines of caption over the boxes: the Polish captions need them.
        height: 70
        columns: 5
        rows: 2
        columnSpacing: 5
        rowSpacing: 1

        SettingCaption {
            font.pointSize: 10
            text: qsTr("SEND DMX")
        }
        SettingCaption { text: qsTr("Break") }
        SettingCaption { text: qsTr("Mark after break") }
        SettingCaption { text: qsTr("Mark between frames") }
        SettingCaption { text: qsTr("Wait") }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            KvSwitch {
                id: swSendDMX
                objectName: "swSendDMX"
                anchors.verticalCenter: parent.verticalCenter
                indWidth: 35
                indHeight: 14
                bgWidth: 20
                bgHeight: 20
            }

            // Says whether the line carries the levels below, so an open page never hides
            // that output is running.
            KvLabel {
                id: lblSendState
                objectName: "lblSendState"
                anchors.verticalCenter: parent.verticalCenter
                font.pointSize: 8
                color: swSendDMX.checked ? Palette.accent : Palette.textDim
                text: swSendDMX.checked ? qsTr("SENDING") : qsTr("STOPPED")
            }
        }
        TimingBox {
            objectName: "boxBreak"
            timing: "dmxbreak"
            from: 92
            to: 1820
        }
        TimingBox {
            objectName: "boxMarkAfterBreak"
            timing: "markafterbreak"
            from: 12
            to: 1820
        }
        TimingBox {
            objectName: "boxSpaceBetweenSlots"
            timing: "spacebetweenslots"
            from: 0
            to: 100
        }
        TimingBox {
            objectName: "boxSpaceBetweenPackets"
            timing: "spacebetweenpackets"
            from: 0
            to: 1820
        }
    }

    KvButton {
        id: btnDefaults
        objectName: "btnDefaults"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: settingsBar.verticalCenter
        anchors.verticalCenterOffset: 15
        // Wider when its caption needs it, as the Polish one does.
        width: Math.max(100, implicitWidth)
        height: 40
        text: qsTr("DEFAULTS")
    }

    Rectangle {
        id: separator
        anchors.top: settingsBar.bottom
        anchors.topMargin: 10
        width: parent.width - 15
        height: 1
        color: Palette.frame
    }

    // The buttons and the range fields wrap onto a second line on a narrow page.
    Flow {
        id: buttonRow
        objectName: "buttonRow"
        anchors.top: separator.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        spacing: 10

        RowButton {
            id: btnAllFull
            objectName: "btnAllFull"
            text: qsTr("ALL TO 100%")
        }
        RowButton {
            id: btnAllZero
            objectName: "btnAllZero"
            text: qsTr("ALL TO 0%")
        }
        RowButton {
            id: btnSelectAll
            objectName: "btnSelectAll"
            text: qsTr("SELECT ALL")
        }
        RowButton {
            id: btnDeselectAll
            objectName: "btnDeselectAll"
            text: qsTr("DESELECT ALL")
        }
        RowButton {
            id: btnSetSelected
            objectName: "btnSetSelected"
            text: qsTr("SET SELECTED")
        }
        // The range stays on one line.
        Row {
            height: 40
            spacing: 10

            KvLabel {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 10
                text: qsTr("SHOW CHANNELS FROM")
            }
            ChannelField {
                id: fieldRangeBegin
                objectName: "fieldRangeBegin"
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                number: form.rangeBegin + 1
            }
            KvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("TO")
            }
            ChannelField {
                id: fieldRangeEnd
                objectName: "fieldRangeEnd"
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                number: form.rangeEnd + 1
            }
        }
    }

    GridView {
        id: channelsGrid
        objectName: "channelsGrid"

        // The level every selected channel shows and takes.
        property int shareValue: 0
        // The index that keyboard paging last put at the top.
        property int currentScrollIdx: 0
        readonly property int scrollStep: 20

        anchors.top: buttonRow.bottom
        // Close enough under a wrapped row for a whole cell at the smallest window.
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.bottom: parent.bottom
        cellWidth: 118
        cellHeight: 300
        // Cells are made as they scroll into view: a row in reserve on either side would add
        // as many cells again as the smallest window shows.
        cacheBuffer: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shownChannels.model

        ScrollBar.vertical: ScrollBar {
            objectName: "channelsScrollBar"
            policy: ScrollBar.AlwaysOn
            interactive: true
            contentItem: Rectangle {
                implicitWidth: 8
                radius: 4
                color: Palette.frame
            }
        }

        delegate: OutputCell {
            objectName: "channelCell" + index
            channel: modelData
            channelIndex: index
            visible: index >= form.rangeBegin && index <= form.rangeEnd
            shareValue: channelsGrid.shareValue
            dialogOpen: form.isDialogOpend
            sendWhileDragging: form.checkedCount < form.maxSmoothChannelNumber
            onSelectionToggled: form.channelToggled(index, selected)
            onLevelShared: channelsGrid.shareValue = level
        }
    }
}
