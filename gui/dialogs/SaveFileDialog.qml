import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// Asks where to save a file, in the program's own look: it lists folders and the files of the
// type chosen, adds the type's suffix to a name without it, asks before it replaces a file and
// hands the file's URL on; what is written there is up to whoever opened it.
Dialog {
    id: dialog

    // Starts the names of the parts the tests reach ("<prefix>Save", "<prefix>Entry_<file>").
    property string partNames: "saveFile"
    // The types offered, each { label, suffix }; the first is chosen until another is.
    property var fileTypes: [{ label: "*", suffix: "" }]
    property int typeIndex: 0
    readonly property string suffix: fileTypes[typeIndex] ? fileTypes[typeIndex].suffix : ""
    // The folder shown; it starts at the user's home. The dialog keeps it itself: the folder
    // model tells of a new folder only with a listing it does not always send (a change in the
    // old folder, seen late, makes the new listing an update), and the caption and the file's
    // place must not wait for it.
    property url folder: utils.homeFolder
    // The name typed or picked, with the type's suffix added when it does not end in it.
    readonly property string chosenName: {
        const typed = nameField.text.trim()
        return typed === "" || hasSuffix(typed, suffix) ? typed : typed + "." + suffix
    }
    // A name of the folder shown: a slash would put the file elsewhere.
    readonly property bool nameUsable: chosenName !== "" && chosenName.indexOf("/") < 0
                                       && chosenName !== "." + suffix

    signal chosen(url file)

    function hasSuffix(name, ending) {
        return ending === "" || name.toLowerCase().endsWith("." + ending.toLowerCase())
    }

    // A name typed with the old type's suffix follows the type to the new one.
    function chooseType(index) {
        const typed = nameField.text.trim()
        if (suffix !== "" && hasSuffix(typed, suffix) && fileTypes[index])
            nameField.text = typed.slice(0, typed.length - suffix.length) + fileTypes[index].suffix
        typeIndex = index
    }

    function fileUrl() {
        const folderText = dialog.folder.toString().replace(/\/+$/, "")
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
        chosen(url)
    }

    function enter(url) {
        dialog.folder = url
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
        folder: dialog.folder
        nameFilters: [dialog.suffix === "" ? "*" : "*." + dialog.suffix]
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
            text: dialog.title
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            spacing: 15

            KvButton {
                objectName: dialog.partNames + "Up"
                Layout.preferredWidth: Math.max(90, implicitWidth)
                Layout.preferredHeight: 30
                text: qsTr("Up")
                enabled: dialog.folder.toString().replace(/\/+$/, "") !== "file:"
                onClicked: dialog.enter(folderModel.parentFolder)
            }
            KvLabel {
                objectName: dialog.partNames + "Folder"
                Layout.fillWidth: true
                elide: Text.ElideLeft
                text: decodeURIComponent(dialog.folder.toString().replace(/^file:\/\//, ""))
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
                objectName: dialog.partNames + "FolderView"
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
                            objectName: dialog.partNames + "Entry_" + model.fileName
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
                objectName: dialog.partNames + "Name"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                horizontalAlignment: TextInput.AlignLeft
                selectByMouse: true
                onAccepted: dialog.save()
            }
            KvComboBox {
                objectName: dialog.partNames + "Type"
                visible: dialog.fileTypes.length > 1
                Layout.preferredWidth: Math.max(110, implicitWidth)
                Layout.preferredHeight: 36
                model: dialog.fileTypes
                textRole: "label"
                currentIndex: dialog.typeIndex
                onActivated: dialog.chooseType(index)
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
                objectName: dialog.partNames + "Save"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Save")
                enabled: dialog.nameUsable
                onClicked: dialog.save()
            }
            KvButton {
                objectName: dialog.partNames + "Cancel"
                width: Math.max(110, implicitWidth)
                height: 40
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
        }
    }

    ReplaceFileDialog {
        id: replaceDialog
        partNames: dialog.partNames + "Replace"
        objectName: dialog.partNames + "Replace"
        onAccepted: dialog.write()
    }
}
