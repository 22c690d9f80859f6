import QtQuick 2.15
import "qrc:/gui/style/kv_components"
import "../SlotName.js" as SlotName

// One DMX channel of the output grid: its number, a slider and a spin box for its level and a
// check box for its selection. A selected cell shows the level the selected channels share.
// The cell binds only to its own channel, so a change of one level touches one cell.
Item {
    id: cell

    property QtObject channel: null
    property int channelIndex: 0
    // The level every selected channel shows while the set-selected dialog is closed.
    property int shareValue: 0
    property bool dialogOpen: false
    // False when so many channels are selected that a level goes out only at the end of a drag.
    property bool sendWhileDragging: true

    readonly property bool showsShared: channel.selected && !dialogOpen
    // The device that occupies this channel first, and the slot of it that lies here.
    readonly property QtObject occupant: channel.occupied ? channel.occupieddevices[0] : null
    readonly property QtObject deviceSlot: {
        if (!occupant)
            return null
        var offset = channelIndex + 1 - occupant.dmxstart
        var described = occupant.dmxslots
        return offset >= 0 && offset < described.length ? described[offset] : null
    }
    readonly property string slotName: SlotName.of(utils, deviceSlot)
    readonly property int shownValue: showsShared ? shareValue : channel.value

    // The user changed this cell's selection.
    signal selectionToggled(bool selected)
    // A selected cell took a new level that the other selected channels follow.
    signal levelShared(int level)

    width: 110
    height: 300

    function setLevel(level) {
        if (channel.value !== level)
            channel.value = level
        if (checkBox.checked)
            levelShared(level)
    }

    Rectangle {
        id: frame
        objectName: "channelFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: {
            if (cell.channel.highlighted)
                return "#d5c94b"
            if (cell.channel.multiplyoccupied)
                return "#d5854b"
            if (cell.channel.occupied) {
                var first = cell.channel.occupieddevices[0]
                if (first && (first.nosubdevices || first.subdeviceslinked))
                    return "#79a842"
                return "#d5c94b"
            }
            return "#484848"
        }

        Behavior on border.color { ColorAnimation { duration: 300 } }
    }

    KvLabel {
        id: number
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: cell.channelIndex + 1
    }

    // A plain Text, not a kit label: the page holds hundreds of cells.
    Text {
        id: slotLabel
        objectName: "slotName"
        anchors.top: number.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        height: 14
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: "robotoregular"
        font.pointSize: 8
        color: "#a8a8a8"
        text: cell.slotName

        MouseArea {
            id: slotHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        // Made only while hovered: 512 cells share the page.
        Loader {
            objectName: "slotTipLoader"
            active: slotHover.containsMouse && slotLabel.text !== ""
            sourceComponent: KvToolTip {
                objectName: "slotTip"
                visible: true
                delay: 500
                text: cell.occupant ? cell.occupant.devicelabel + ": " + cell.slotName : ""
            }
        }
    }

    KvSlider {
        id: slider
        objectName: "channelSlider"
        anchors.top: slotLabel.bottom
        anchors.bottom: spinBox.top
        anchors.left: parent.left
        anchors.right: parent.right
        from: 0
        to: 255
        stepSize: 1
        value: cell.shownValue

        Behavior on value {
            enabled: !checkBox.checked
            NumberAnimation { duration: 300 }
        }

        onMoved: {
            if (cell.sendWhileDragging)
                cell.setLevel(Math.round(value))
        }
        onPressedChanged: {
            if (!pressed && !cell.sendWhileDragging)
                cell.setLevel(Math.round(value))
        }
    }

    KvSpinBox {
        id: spinBox
        objectName: "channelSpinBox"
        anchors.bottom: checkBox.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 40
        from: 0
        to: 255
        stepSize: 1
        value: cell.shownValue
        onValueChanged: cell.setLevel(value)
    }

    KvCheckBox {
        id: checkBox
        objectName: "channelCheckBox"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        checked: cell.channel.selected
        onToggled: {
            cell.channel.selected = checked
            cell.selectionToggled(checked)
        }
    }
}
