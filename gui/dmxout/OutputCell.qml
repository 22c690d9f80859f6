import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/SlotName.js" as SlotName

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
    // The devices on this channel, in the order the channel lists them.
    readonly property var occupants: channel.occupied ? channel.occupieddevices : []
    // The first name a device here gives this channel's slot.
    readonly property string slotName: {
        for (var i = 0; i < occupants.length; ++i) {
            var name = slotOf(occupants[i])
            if (name !== "")
                return name
        }
        return ""
    }
    // Every device on the channel, each with the name it gives the slot when it gives one.
    readonly property string slotOwners: {
        var lines = []
        for (var i = 0; i < occupants.length; ++i) {
            var name = slotOf(occupants[i])
            lines.push(name !== "" ? occupants[i].devicelabel + ": " + name : occupants[i].devicelabel)
        }
        return lines.join("\n")
    }
    readonly property int shownValue: showsShared ? shareValue : channel.value
    // Set once the cell stands: a level it starts with is taken without a glide.
    property bool made: false

    // The user changed this cell's selection.
    signal selectionToggled(bool selected)
    // A selected cell took a new level that the other selected channels follow.
    signal levelShared(int level)

    width: 110
    height: 300

    // The name `device` gives the slot that lies on this channel, or "".
    function slotOf(device) {
        var offset = channelIndex + 1 - device.dmxstart
        var described = device.dmxslots
        return SlotName.of(utils, offset >= 0 && offset < described.length ? described[offset] : null)
    }

    // A level that comes from elsewhere glides the handle there; a new cell's, a selected
    // cell's, or one the hand holds, is taken at once.
    function showLevel() {
        glide.stop()
        if (!made || channel.selected || slider.pressed) {
            slider.value = shownValue
        } else {
            glide.to = shownValue
            glide.start()
        }
    }

    onShownValueChanged: showLevel()
    Component.onCompleted: {
        made = true
        showLevel()
    }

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
        color: Palette.clear
        border.width: 1
        border.color: {
            if (cell.channel.highlighted)
                return Palette.occupied
            if (cell.channel.multiplyoccupied)
                return Palette.overlap
            if (cell.channel.occupied) {
                var first = cell.channel.occupieddevices[0]
                if (first && (first.nosubdevices || first.subdeviceslinked))
                    return Palette.linked
                return Palette.occupied
            }
            return Palette.frame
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
        color: Palette.textDim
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
            // Under the name and from the cell's left edge on: the channel number stays in
            // sight and the tip never reaches over the device drawer left of the grid.
            sourceComponent: KvToolTip {
                objectName: "slotTip"
                x: 0
                y: slotLabel.height + 2
                visible: true
                delay: 500
                text: cell.slotOwners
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
        // Set by the cell (`showLevel`), not bound: a glide must stop the moment a hand takes
        // the handle, which a disabled Behavior does not do to a glide already under way.
        NumberAnimation {
            id: glide
            target: slider
            property: "value"
            duration: 300
        }

        onPressedChanged: {
            if (pressed)
                glide.stop()
            else if (!cell.sendWhileDragging)
                cell.setLevel(Math.round(value))
        }
        onMoved: {
            if (cell.sendWhileDragging)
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
