import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/dmxout"

// Sets the level of one channel at a time, or of every n-th channel of a range, on the DMX OUT
// page (`dmxout`). Stepping through channels shows the dialog's level on one channel at a time
// and gives each channel its own level back when the dialog moves on. The window dims itself
// behind it.
Dialog {
    id: setselected

    property int previousChannel: dmxout.currentChannel
    property int previousChannelValue: 0
    // 1-based channel numbers of the range, and its step.
    property int startChannel: dmxout.checkedCount === 1 ? dmxout.currentChannel + 1 : 1
    property int endChannel: dmxout.checkedCount === 1 ? dmxout.currentChannel + 1 : 1
    property int stepChannel: 1
    // 1-based number of the channel that shows the dialog's level.
    property int currentNumber: 1
    property int setChannelsCount: 0
    // The level the dialog sets; the slider shows it (animated) and the spin box follows it.
    property int level: 255

    signal dialogOpend()
    signal dialogClosed()

    width: 190
    height: 550
    anchors.centerIn: Overlay.overlay
    modal: true
    dim: false
    padding: 0
    closePolicy: Popup.CloseOnEscape

    function setValue(value) {
        converter.setChannelsInRangeValue(startChannel - 1, endChannel, stepChannel, value)
    }

    function resetChannelsSelection() {
        converter.selectChannelsInRange(0, 512, 1, false)
    }

    function resetRangePolicy() {
        resetChannelsSelection()
        startChannel = currentNumber
        endChannel = currentNumber
        stepChannel = 1
        setChannelsCount = converter.countChannelsInRange(startChannel - 1, endChannel, stepChannel)
    }

    function channel(number) {
        return converter.channels[number - 1]
    }

    // Moves the dialog's level from the channel shown so far to channel `number`.
    function showChannel(number) {
        var previous = converter.channels[previousChannel]
        if (previous) {
            previous.selected = false
            if (previous.value !== previousChannelValue)
                previous.value = previousChannelValue
        }
        var current = channel(number)
        current.selected = true
        if (current.value !== level) {
            previousChannelValue = current.value
            converter.setSelectedChannelsValues(level)
        }
        previousChannel = number - 1
    }

    // Puts the dialog's level on channel `number`, which the current-channel field then shows.
    function moveTo(number) {
        currentNumber = number
        showChannel(number)
    }

    // The user typed a new number into a range field: select the channels of the new range.
    function rangeEdited(number, apply) {
        resetChannelsSelection()
        apply(number)
        converter.selectChannelsInRange(startChannel - 1, endChannel, stepChannel, true)
        setChannelsCount = converter.countChannelsInRange(startChannel - 1, endChannel, stepChannel)
    }

    onVisibleChanged: {
        if (!visible) {
            dialogClosed()
            return
        }
        dialogOpend()
        if (dmxout.checkedCount === 0) {
            channel(1).selected = true
            dmxout.checkedCount = 1
            dmxout.currentChannel = 0
        }
        level = 255
        var shown = channel(currentNumber)
        if (shown && shown.value !== 255) {
            previousChannelValue = shown.value
            converter.setSelectedChannelsValues(255)
        }
        resetRangePolicy()
    }

    onOpened: {
        moveTo(dmxout.checkedCount === 1 ? dmxout.currentChannel + 1 : 1)
    }

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    // Its controls are made while it shows; the dialog itself stays once opened.
    header: Loader {
        active: setselected.visible
        sourceComponent: Rectangle {
            implicitHeight: 200
            color: Palette.clear

            KvLabel {
                id: captionCurrent
                anchors.top: parent.top
                anchors.topMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                font.pointSize: 8
                text: qsTr("Set current channel")
            }

            Item {
                id: currentRow
                anchors.top: captionCurrent.bottom
                anchors.topMargin: 10
                anchors.left: parent.left
                anchors.right: parent.right
                height: 30

                KvImageButton {
                    id: btnBack
                    objectName: "btnBack"
                    width: 40
                    height: 30
                    imgSource: "image://images/back"
                    enabled: setselected.currentNumber > 1
                    onClicked: {
                        var number = setselected.currentNumber
                        if (number > 1 && number <= 512) {
                            setselected.resetRangePolicy()
                            setselected.moveTo(number - 1)
                        }
                    }
                }

                ChannelField {
                    id: currentChannelField
                    objectName: "currentChannelField"
                    anchors.centerIn: parent
                    width: 45
                    number: setselected.currentNumber
                    onNumberEdited: {
                        if (setselected.visible)
                            setselected.moveTo(typed)
                    }
                }

                KvImageButton {
                    id: btnForward
                    objectName: "btnForward"
                    anchors.left: undefined
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    width: 40
                    height: 30
                    imgSource: "image://images/forward"
                    enabled: setselected.currentNumber >= 1 && setselected.currentNumber <= 511
                    onClicked: {
                        var number = setselected.currentNumber
                        if (number >= 1 && number < 512) {
                            setselected.resetRangePolicy()
                            setselected.moveTo(number + 1)
                        }
                    }
                }
            }

            KvLabel {
                id: captionRange
                anchors.top: currentRow.bottom
                anchors.topMargin: 30
                anchors.horizontalCenter: parent.horizontalCenter
                font.pointSize: 8
                text: qsTr("Set channels in range")
            }

            GridLayout {
                anchors.top: captionRange.bottom
                anchors.topMargin: 10
                anchors.left: parent.left
                anchors.leftMargin: 10
                rows: 2
                columns: 3
                rowSpacing: 10
                columnSpacing: 2

                KvLabel {
                    font.pointSize: 8
                    text: qsTr("Every")
                }
                ChannelField {
                    id: stepField
                    objectName: "stepField"
                    Layout.preferredWidth: 40
                    lowest: 0
                    number: setselected.stepChannel
                    onNumberEdited: setselected.rangeEdited(typed, function(n) { setselected.stepChannel = n })
                }
                KvLabel {
                    font.pointSize: 8
                    text: qsTr("channel")
                }
                KvLabel {
                    font.pointSize: 8
                    text: qsTr("In range")
                }
                ChannelField {
                    id: startField
                    objectName: "startField"
                    Layout.preferredWidth: 40
                    number: setselected.startChannel
                    onNumberEdited: setselected.rangeEdited(typed, function(n) { setselected.startChannel = n })
                }
                Row {
                    spacing: 2

                    KvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        font.pointSize: 8
                        text: qsTr("to")
                    }
                    ChannelField {
                        id: endField
                        objectName: "endField"
                        width: 40
                        number: setselected.endChannel
                        onNumberEdited: setselected.rangeEdited(typed, function(n) { setselected.endChannel = n })
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Palette.frame
            }
        }
    }

    contentItem: Loader {
        active: setselected.visible
        sourceComponent: Item {
            KvLabel {
                id: levelLabel
                objectName: "levelLabel"
                anchors.top: parent.top
                anchors.topMargin: 5
                anchors.horizontalCenter: parent.horizontalCenter
                text: Math.round(levelSlider.value)
            }

            KvSlider {
                id: levelSlider
                objectName: "levelSlider"
                anchors.top: levelLabel.bottom
                anchors.topMargin: 5
                anchors.horizontalCenter: parent.horizontalCenter
                height: 230
                from: 0
                to: 255
                stepSize: 1
                value: setselected.level

                Behavior on value { NumberAnimation { duration: 300 } }

                onMoved: {
                    if (setselected.setChannelsCount <= 16) {
                        setselected.level = Math.round(value)
                        setselected.setValue(setselected.level)
                    }
                }
                onPressedChanged: {
                    if (!pressed && setselected.setChannelsCount > 16) {
                        setselected.level = Math.round(value)
                        setselected.setValue(setselected.level)
                    }
                }
            }

            KvSpinBox {
                id: levelSpinBox
                objectName: "levelSpinBox"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 40
                from: 0
                to: 255
                value: setselected.level
                onValueChanged: {
                    setselected.level = value
                    if (up.pressed || down.pressed || activeFocus || contentItem.activeFocus)
                        setselected.setValue(value)
                }
            }
        }
    }

    footer: Loader {
        active: setselected.visible
        sourceComponent: Item {
            implicitHeight: 50

            KvButton {
                objectName: "btnCloseSetSelected"
                width: 80
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                text: qsTr("Close")
                onClicked: setselected.close()
            }
        }
    }
}
