import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// Asks before a file being saved overwrites one that is already there.
Dialog {
    id: replace

    property string fileName
    // Starts the names of its text and buttons.
    property string partNames: "replaceFile"

    modal: true
    dim: false
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 40 : 420)
    padding: 20
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.accent
    }

    contentItem: KvLabel {
        objectName: replace.partNames + "Text"
        font.pointSize: 11
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("%1 already exists.\nReplace it?").arg(replace.fileName)
    }

    footer: Item {
        implicitHeight: 60

        Row {
            anchors.centerIn: parent
            spacing: 20

            KvButton {
                objectName: replace.partNames + "Yes"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Replace")
                onClicked: replace.accept()
            }
            KvButton {
                objectName: replace.partNames + "No"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Cancel")
                onClicked: replace.reject()
            }
        }
    }
}
