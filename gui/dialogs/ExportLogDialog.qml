import QtQuick 2.15

// Asks where to export the rows of the log shown, as CSV or as a capture for Wireshark; the
// log writes the file and the view says how it went.
SaveFileDialog {
    id: dialog

    // "csv" or "pcapng": the type the dialog opens on; the user may still pick the other.
    property string format: "csv"

    signal exported(string problem, url file)

    title: suffix === "csv" ? qsTr("Export the log as CSV") : qsTr("Export the log for Wireshark")
    partNames: "exportLog"
    fileTypes: [{ label: qsTr("CSV"), suffix: "csv" }, { label: qsTr("pcapng"), suffix: "pcapng" }]
    onAboutToShow: chooseType(format === "pcapng" ? 1 : 0)
    onChosen: exported(suffix === "csv" ? converter.rdmlog.exportCsv(file)
                                        : converter.rdmlog.exportPcapng(file),
                       file)
}
