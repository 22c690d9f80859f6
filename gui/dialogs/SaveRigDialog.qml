import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// Asks where to keep the rig the program has read; the controller writes it there and tells
// in the banner how it went. It lists folders and rig files, and asks before it replaces one.
Dialog {
    id: dialog

    // The folder shown; it starts at the user's home.
    property alias folder: folderModel.folder
    // The name typed or picked, with ".json" added when it has no such ending.
    readonly property string chosenName: {
        const typed = nameField.text.trim()
        return typed === "" || /\.json$/i.test(typed) ? typed : typed + ".json"
    }
    // A name of the folder shown: a slash would put the file elsewhere.
    readonly property bool nameUsable: chosenName !== "" && chosenName.indexOf("/") < 0
                                       && chosenName !== ".json"

    function fileUrl() {
        const folderText = folderModel.folder.toString().replace(/\/+$/, "")
        return folderText + "/" + encodeURIComponent(chosenName)
    }

    function save() {
        if (!nameUsable)
            return
        if (folderModel.indexOf(fileUrl()) >= 0) {
            replaceDialog.fileName = chosenName
            replaceDialog.open()
            return
        }
        write()
    }

    function write() {
        const url = fileUrl()
        close()
        converter.saveRig(url)
    }

    function enter(url) {
        folderModel.folder = url
        folderView.contentY = 0
    }

    modal: true
    dim: false
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(680, parent ? parent.width - 40 : 680)
    height: Math.min(520, parent ? parent.height - 40 : 520)
    padding: 20
    topPadding: 10
    closePolicy: Popup.CloseOnEscape

    onOpened: nameField.forceActiveFocus()

    FolderListModel {
        id: folderModel
        folder: utils.homeFolder
        nameFilters: ["*.json"]
        caseSensitive: false
        showDirsFirst: true
        showDotAndDotDot: false
    }

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    header: Item {
        implicitHeight: 50

        KvLabel {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.bottom: parent.bottom
            font.pointSize: 13
            text: qsTr("Save rig as")
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            spacing: 15

            KvButton {
                objectName: "saveRigUp"
                Layout.preferredWidth: Math.max(90, implicitWidth)
                Layout.preferredHeight: 30
                text: qsTr("Up")
                enabled: folderModel.parentFolder.toString() !== ""
                onClicked: dialog.enter(folderModel.parentFolder)
            }
            KvLabel {
                objectName: "saveRigFolder"
                Layout.fillWidth: true
                elide: Text.ElideLeft
                text: decodeURIComponent(folderModel.folder.toString().replace(/^file:\/\//, ""))
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Palette.inset
            border.width: 1
            border.color: Palette.frameFaint

            KvFlickable {
                id: folderView
                objectName: "saveRigFolderView"
                anchors.fill: parent
                anchors.margins: 1
                contentWidth: width
                contentHeight: entries.height
                horizontalScrollBarVisible: false
                verticalScrollBarVisible: contentHeight > height
                scrollColor: Palette.text

                Column {
                    id: entries
                    width: folderView.width - 14

                    Repeater {
                        model: folderModel

                        FolderEntry {
                            objectName: "saveRigEntry_" + model.fileName
                            width: entries.width
                            name: model.fileName
                            isFolder: model.fileIsDir
                            chosen: !model.fileIsDir && model.fileName === dialog.chosenName
                            onActivated: {
                                if (model.fileIsDir)
                                    dialog.enter(model.fileURL)
                                else
                                    nameField.text = model.fileName
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: 15

            KvLabel {
                text: qsTr("File name")
            }
            KvTextField {
                id: nameField
                objectName: "saveRigName"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                horizontalAlignment: TextInput.AlignLeft
                selectByMouse: true
                onAccepted: dialog.save()
            }
        }
    }

    footer: Item {
        implicitHeight: 70

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            KvButton {
                objectName: "saveRigSave"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Save")
                enabled: dialog.nameUsable
                onClicked: dialog.save()
            }
            KvButton {
                objectName: "saveRigCancel"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
        }
    }

    ReplaceFileDialog {
        id: replaceDialog
        objectName: "saveRigReplace"
        onAccepted: dialog.write()
    }
}
