import QtQuick 2.15
import QtQuick.Dialogs 1.3

// Asks where to keep the rig the program has read; the controller writes it there and tells
// in the banner how it went.
FileDialog {
    id: dialog

    title: qsTr("Save rig as")
    width: 640
    height: 420
    folder: shortcuts.home
    selectExisting: false
    selectMultiple: false
    nameFilters: [qsTr("Rig files (*.json)"), qsTr("All files (*)")]
    defaultSuffix: "json"
    onAccepted: converter.saveRig(dialog.fileUrl)
}
