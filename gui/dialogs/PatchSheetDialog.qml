import QtQuick 2.15

// Asks where to keep the patch sheet: a PDF to print or a CSV file for the desk, by the type
// chosen. The controller writes it and tells in the banner how it went.
SaveFileDialog {
    title: qsTr("Save patch sheet as")
    partNames: "patchSheet"
    fileTypes: [{ label: qsTr("PDF"), suffix: "pdf" }, { label: qsTr("CSV"), suffix: "csv" }]
    onChosen: converter.savePatchSheet(file)
}
