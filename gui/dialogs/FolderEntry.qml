import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One line of the save dialog's folder view: a folder (entered with a click) or a file
// (whose name a click takes into the file-name field).
Rectangle {
    id: entry

    property string name
    property bool isFolder: false
    property bool chosen: false

    signal activated()

    height: 30
    color: area.pressed ? Palette.hover : (chosen ? Palette.surface : Palette.clear)

    KvLabel {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        // A folder reads as a path step, so it cannot be taken for a file.
        text: entry.isFolder ? entry.name + "/" : entry.name
        color: entry.chosen ? Palette.accent : (entry.isFolder ? Palette.text : Palette.textDim)
        elide: Text.ElideMiddle
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: entry.activated()
    }
}
