import QtQuick 2.15

// Asks where to keep the rig the program has read; the controller writes it there and tells
// in the banner how it went.
SaveFileDialog {
    title: qsTr("Save rig as")
    partNames: "saveRig"
    fileTypes: [{ label: qsTr("Rig (JSON)"), suffix: "json" }]
    onChosen: converter.saveRig(file)
}
