import QtQuick 2.15

// The DMX OUT page: the rules behind the layout of DMXoutForm. Output runs while the page is
// shown; the buttons, the cells and the set-selected dialog change the controller's channels,
// and every level they change goes out on the line.
DMXoutForm {
    id: dmxout

    function stopDMX() {
        if (swSendDMX.checked) {
            swSendDMX.checked = false
            converter.setSenddmx(false)
        }
    }

    function startDMX() {
        if (!swSendDMX.checked) {
            swSendDMX.checked = true
            converter.setSenddmx(true)
        }
    }

    // Selected channels always hold the level their cells show, those scrolled out of view too.
    function applyShareValue() {
        converter.setSelectedChannelsValues(channelsGrid.shareValue)
    }

    function pageTo(index) {
        if (index < 0) {
            channelsGrid.currentScrollIdx = 0
            channelsGrid.positionViewAtBeginning()
        } else if (index >= channelsGrid.count) {
            channelsGrid.currentScrollIdx = channelsGrid.count
            channelsGrid.positionViewAtEnd()
        } else {
            channelsGrid.currentScrollIdx = index
            channelsGrid.positionViewAtIndex(index, GridView.Beginning)
        }
    }

    onChannelToggled: {
        checkedCount = Math.max(0, checkedCount + (selected ? 1 : -1))
        currentChannel = index
        if (checkedCount === 0)
            channelsGrid.shareValue = 0
    }

    Connections {
        target: channelsGrid
        function onShareValueChanged() {
            if (!dmxout.isDialogOpend)
                dmxout.applyShareValue()
        }
    }

    Connections {
        target: swSendDMX
        function onToggled() { converter.setSenddmx(swSendDMX.checked) }
    }

    Connections {
        target: btnDefaults
        function onReleased() { converter.setDefaultTimeouts() }
    }

    Connections {
        target: btnAllFull
        function onReleased() {
            converter.setAllChannelsValue(255)
            converter.setAllChannelsSelected(false)
            dmxout.checkedCount = 0
        }
    }

    Connections {
        target: btnAllZero
        function onReleased() {
            converter.setAllChannelsValue(0)
            converter.setAllChannelsSelected(false)
            dmxout.checkedCount = 0
        }
    }

    Connections {
        target: btnSelectAll
        function onReleased() {
            converter.setAllChannelsSelected(true)
            dmxout.checkedCount = 512
            dmxout.applyShareValue()
        }
    }

    Connections {
        target: btnDeselectAll
        function onReleased() {
            converter.setAllChannelsSelected(false)
            dmxout.checkedCount = 0
        }
    }

    Connections {
        target: btnSetSelected
        function onReleased() { setselected.open() }
    }

    Connections {
        target: fieldRangeBegin
        function onNumberEdited(typed) { dmxout.rangeBegin = typed - 1 }
    }

    Connections {
        target: fieldRangeEnd
        function onNumberEdited(typed) { dmxout.rangeEnd = typed - 1 }
    }

    Connections {
        target: setselected.dialog
        function onDialogOpend() { dmxout.isDialogOpend = true }
        function onDialogClosed() {
            dmxout.isDialogOpend = false
            // The selected cells show the shared level again: make it the dialog's.
            if (channelsGrid.shareValue === setselected.dialog.level)
                dmxout.applyShareValue()
            else
                channelsGrid.shareValue = setselected.dialog.level
        }
    }

    // Keyboard paging through the grid, only while the page is shown. Text fields keep Home and
    // End for their own editing.
    Shortcut {
        sequence: "Home"
        enabled: dmxout.currentView
        onActivated: {
            channelsGrid.currentScrollIdx = 0
            Qt.callLater(channelsGrid.positionViewAtBeginning)
        }
    }
    Shortcut {
        sequence: "End"
        enabled: dmxout.currentView
        onActivated: {
            channelsGrid.currentScrollIdx = channelsGrid.count
            Qt.callLater(channelsGrid.positionViewAtEnd)
        }
    }
    Shortcut {
        sequence: "PgUp"
        enabled: dmxout.currentView
        onActivated: dmxout.pageTo(channelsGrid.currentScrollIdx - channelsGrid.scrollStep)
    }
    Shortcut {
        sequence: "PgDown"
        enabled: dmxout.currentView
        onActivated: dmxout.pageTo(channelsGrid.currentScrollIdx + channelsGrid.scrollStep)
    }
}
