import QtQuick 2.15
import QtQuick.Dialogs 1.3

// Asks where to keep the patch sheet; a name ending in .pdf gives a PDF to print, any other a
// CSV file for the desk. The controller writes it and tells in the banner how it went.
FileDialog {
    id: dialog

    title: qsTr("Save patch sheet as")
    width: 640
    height: 420
    folder: shortcuts.home
    selectExisting: false
    selectMultiple: false
    nameFilters: [qsTr("PDF files (*.pdf)"), qsTr("CSV files (*.csv)")]
    defaultSuffix: selectedNameFilter.indexOf("csv") >= 0 ? "csv" : "pdf"
    onAccepted: converter.savePatchSheet(dialog.fileUrl)
}
