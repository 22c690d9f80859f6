import QtQuick 2.15
import "qrc:/gui/style"

// Drawn over the map while an auto-patch is previewed: every channel as it would be once the
// plan is sent, the channels of devices that move framed in the accent colour. It takes the
// presses, so that nothing is dragged on the map under a plan.
Item {
    id: preview

    // One entry per channel: label (of its first device), count (of devices), moved.
    property var cells: []
    property int columns: 1

    visible: cells.length > 0
    z: 50
    width: columns * 50
    height: Math.ceil(cells.length / columns) * 50

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Repeater {
        model: preview.cells

        delegate: Rectangle {
            objectName: "preview" + (index + 1)

            readonly property int count: modelData.count || 0
            readonly property bool moved: modelData.moved || false

            x: (index % preview.columns) * 50
            y: Math.floor(index / preview.columns) * 50
            width: 50
            height: 50
            color: count === 0 ? Palette.background : (count > 1 ? Palette.overlap : Palette.occupied)
            border.width: moved ? 3 : 1
            border.color: moved ? Palette.accent : Palette.frameFaint

            Text {
                anchors.top: parent.top
                anchors.topMargin: 3
                anchors.horizontalCenter: parent.horizontalCenter
                font.family: "robotoregular"
                font.pointSize: 7
                color: parent.count === 0 ? Palette.text : Palette.textOnColour
                text: index + 1
            }

            Text {
                objectName: "previewName"
                anchors.centerIn: parent
                width: parent.width - 6
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: "robotoregular"
                font.pointSize: 8
                color: Palette.background
                text: parent.count > 1 ? "*" : (modelData.label || "")
            }
        }
    }
}
