import QtQuick 2.15
import QtQuick.Dialogs 1.3

// Asks where to export the rows of the log shown, as CSV or as a capture for Wireshark; the
// log writes the file and the view says how it went.
FileDialog {
    id: dialog

    // "csv" or "pcapng".
    property string format: "csv"

    signal exported(string problem, url file)

    title: format === "csv" ? qsTr("Export the log as CSV") : qsTr("Export the log for Wireshark")
    width: 640
    height: 420
    folder: shortcuts.home
    selectExisting: false
    selectMultiple: false
    nameFilters: format === "csv" ? [qsTr("CSV files (*.csv)"), qsTr("All files (*)")]
                                  : [qsTr("Capture files (*.pcapng)"), qsTr("All files (*)")]
    defaultSuffix: format
    onAccepted: exported(format === "csv" ? converter.rdmlog.exportCsv(dialog.fileUrl)
                                          : converter.rdmlog.exportPcapng(dialog.fileUrl),
                         dialog.fileUrl)
}
