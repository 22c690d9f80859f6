import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui"

// A collapsible section of the device form: an arrow, a title and, unfolded, the list the
// section holds. A line 10 pixels above it sets it off from what comes before.
Item {
    id: section

    property alias title: titleText.text
    property alias arrow: arrow
    property alias arrowName: arrow.objectName
    property alias open: arrow.checked
    // Whether the section is there at all; a hidden section takes no room.
    property bool shown: true
    property real unfoldedHeight: 180
    property real lineWidth: width
    readonly property real collapsedHeight: arrow.height + 2
    default property alias content: listArea.data

    // The user unfolded the section.
    signal opened()

    function close() { arrow.checked = false }

    height: !shown ? 0 : (open ? unfoldedHeight : collapsedHeight)
    visible: shown

    Behavior on height { NumberAnimation { duration: 200 } }

    Rectangle {
        objectName: "sectionLine"
        y: -10
        width: section.lineWidth
        height: 1
        color: Palette.frame
    }

    Item {
        anchors.fill: parent
        clip: true

        DropDownImage {
            id: arrow
            width: 20
            height: 20
            onReleased: if (checked) section.opened()
        }

        KvLabel {
            id: titleText
            anchors.left: arrow.right
            anchors.leftMargin: 20
            anchors.verticalCenter: arrow.verticalCenter
        }

        Item {
            id: listArea
            anchors.top: arrow.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
