import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui"
import "qrc:/gui/AddressOrder.js" as AddressOrder

// One found responder in the device list: model, label and UID, its start address, the
// modified marker, the identify switch and, unfolded, the rows of its sub-devices. The tile
// only shows and reports; the list decides what a release selects.
Rectangle {
    id: tile

    // Set by the list.
    property var root: null
    property int rootIndex: -1
    property bool current: false
    property bool highlighted: false
    property bool identifyAllowed: true

    property alias expanded: arrow.checked
    property int selectedRow: 0

    readonly property var entries: root ? root.subdevices : []
    readonly property bool complete: root ? root.fullinfoavailable : false
    readonly property string tone: highlighted && selectedRow === 0 ? Palette.accent : Palette.textDim

    // The top part (texts and arrow) was released; `fromArrow` when through the arrow.
    signal tileReleased(bool fromArrow)
    signal rowReleased(int entry)
    signal identifyToggled(bool on)

    height: 65 + subList.height
    color: highlighted ? Palette.frame : Palette.surface

    Behavior on height { NumberAnimation { duration: 200 } }

    // A tile that is no longer current folds up; folding forgets the chosen row.
    onCurrentChanged: if (!current) expanded = false
    onExpandedChanged: if (!expanded) selectedRow = 0

    MouseArea {
        objectName: "tileArea"
        width: tile.width
        height: 65
        onReleased: if (containsMouse) tile.tileReleased(false)
    }

    DropDownImage {
        id: arrow
        objectName: "tileArrow"
        x: 15
        y: 15
        width: 24
        height: 24
        source: !tile.complete ? "image://images/reload" : (tile.entries.length > 1 ? "image://images/expand" : "")
        onReleased: tile.tileReleased(true)
    }

    // The responder reports a warning or an error (its status messages are in the form).
    Rectangle {
        id: statusMarker
        objectName: "tileStatus"
        x: 4
        y: 4
        width: 14
        height: 14
        radius: 7
        color: Palette.alert
        visible: tile.entries.length > 0 && tile.entries[0].statusalert

        Text {
            anchors.centerIn: parent
            font.family: "robotoregular"
            font.pointSize: 8
            font.bold: true
            color: Palette.background
            text: "!"
        }

        MouseArea {
            id: statusHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        // A tooltip is a popup of its own: made only while the pointer is on the marker.
        Loader {
            objectName: "statusTipLoader"
            active: statusHover.containsMouse
            sourceComponent: KvToolTip {
                objectName: "statusTip"
                visible: statusHover.containsMouse
                delay: 500
                text: qsTr("The device reports a warning or an error")
            }
        }
    }

    KvLabel {
        id: modelText
        objectName: "tileModel"
        anchors.left: arrow.right
        anchors.leftMargin: 15
        anchors.right: addressText.left
        anchors.rightMargin: 10
        y: 8
        font.pointSize: 10
        elide: Text.ElideRight
        color: tile.tone
        // A UID whose DEVICE_INFO got no answer (a phantom of discovery, a responder gone).
        text: !tile.root ? "" : tile.root.answered ? tile.root.devicemodel : qsTr("Did not answer")
    }

    KvLabel {
        id: nameText
        objectName: "tileName"
        anchors.left: modelText.left
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.top: modelText.bottom
        anchors.topMargin: 2
        font.pointSize: 8
        elide: Text.ElideRight
        color: tile.tone
        text: tile.root ? tile.root.name : ""
    }

    KvLabel {
        objectName: "tileUid"
        anchors.left: modelText.left
        anchors.right: nameText.right
        anchors.top: nameText.bottom
        anchors.topMargin: 2
        font.pointSize: 8
        elide: Text.ElideRight
        color: tile.tone
        text: "UID: " + (tile.root ? tile.root.uid : "")
    }

    Image {
        id: marker
        objectName: "tileModified"
        anchors.top: parent.top
        anchors.topMargin: 3
        anchors.right: parent.right
        anchors.rightMargin: 5
        width: 24
        height: 20
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: "image://images/edit"
        visible: tile.complete && tile.entries.length > 0 && tile.entries[0].modifypropertyvalue
    }

    KvLabel {
        id: addressText
        objectName: "tileAddress"
        anchors.top: marker.bottom
        anchors.topMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 5
        font.pointSize: 10
        color: Palette.textDim
        text: AddressOrder.inOrder(tile.entries) ? AddressOrder.startText(tile.entries) : "---"

    }

    KvSwitch {
        id: identify
        objectName: "tileIdentify"
        anchors.top: addressText.bottom
        anchors.topMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 5
        enabled: tile.identifyAllowed
        // A rebuilt list starts from what this tool last commanded; from then on the switch
        // keeps its own state.
        Component.onCompleted: checked = tile.root ? tile.root.identify : false
        onToggled: tile.identifyToggled(checked)
    }

    // Made only while unfolded: a folded tile holds no view for its rows.
    Loader {
        id: subList
        y: 65
        width: tile.width
        // Every entry after the root has a row of 25 and a gap of 1 above the next.
        height: tile.expanded ? Math.max(0, tile.entries.length - 1) * 26 : 0
        active: tile.expanded
        visible: active

        sourceComponent: ListView {
            objectName: "subdeviceList"
            spacing: 1
            interactive: false
            clip: true
            model: tile.entries

            delegate: SubDeviceRow {
                objectName: "subdeviceRow" + index
                width: subList.width
                device: modelData
                entry: index
                selected: tile.selectedRow === index && index !== 0
                leftInset: 2 * arrow.width + 5
                rightInset: identify.width + marker.width + 5
                onReleased: tile.rowReleased(index)
            }
        }
    }
}
