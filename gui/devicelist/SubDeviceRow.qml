import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One sub-device of a responder in its tile: label and start address. Entry 0, the
// responder's root, has a row too, but an empty one, so that row numbers are entry numbers.
Rectangle {
    id: row

    property var device: null
    property int entry: 0
    property bool selected: false
    property real leftInset: 0
    property real rightInset: 0

    signal released()

    readonly property string tone: selected ? Palette.accent : Palette.textDim
    readonly property real contentWidth: Math.max(0, width - leftInset - rightInset)

    height: entry === 0 ? 0 : 25
    visible: entry !== 0
    color: selected ? Palette.sunken : Palette.background

    KvLabel {
        objectName: "subdeviceLabel"
        x: row.leftInset
        width: row.contentWidth * 0.7
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: row.tone
        text: row.device ? row.device.devicelabel : ""
    }

    KvLabel {
        objectName: "subdeviceAddress"
        x: row.leftInset + row.contentWidth * 0.7
        width: row.contentWidth * 0.3
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        color: row.tone
        text: row.device ? row.device.dmxstart : ""
    }

    MouseArea {
        anchors.fill: parent
        onReleased: if (containsMouse) row.released()
    }
}
