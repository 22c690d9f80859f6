import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/rdmlog"

// The RDM log: one row per transaction the link ran, newest at the bottom, following new rows
// while the view is at its end. Filters, a search, copying of the selected row, clearing, and
// export of the rows shown.
Dialog {
    id: logDialog

    property var log: converter.rdmlog
    // The last export's outcome, shown beside the buttons.
    property string exportStatus: ""
    property var exportDialog: null
    // The view and its footer are made while the log shows (the dialog itself stays once
    // opened); the filters come back from the log, which keeps them.
    readonly property Item view: contents.item
    readonly property int selectedRow: view ? view.list.currentIndex : -1
    readonly property int shownRows: view ? view.list.count : 0

    // Opens the log on one device's transactions only (the device form's way in).
    function openForDevice(uid) {
        log.showDevice(uid)
        open()
    }

    function copySelected() {
        if (selectedRow >= 0)
            log.copyRow(selectedRow)
    }

    function exportAs(format) {
        if (!exportDialog) {
            const component = Qt.createComponent("qrc:/gui/dialogs/ExportLogDialog.qml")
            // An item as parent: the dialog finds the window through it.
            exportDialog = component.createObject(logDialog.contentItem, { objectName: "exportLogDialog" })
            exportDialog.exported.connect(function(problem, file) {
                exportStatus = problem !== "" ? problem : qsTr("Saved: %1").arg(decodeURIComponent(file.toString().replace(/^file:\/\//, "")))
            })
        }
        exportDialog.format = format
        exportDialog.open()
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    Overlay.modal: Rectangle { color: Palette.modalShade }
    padding: 10

    onAboutToShow: exportStatus = ""

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    Shortcut {
        sequences: [StandardKey.Copy]
        enabled: logDialog.visible
        onActivated: logDialog.copySelected()
    }

    contentItem: Loader {
        id: contents
        active: logDialog.visible
        sourceComponent: Item {
            property alias list: logList

            Component.onCompleted: filters.refresh()

            LogColumns {
                id: logColumns
                width: logList.width - 12
            }

            LogFilters {
                id: filters
                objectName: "logFilters"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
            }

            LogRow {
                id: heading
                anchors.top: filters.bottom
                anchors.topMargin: 10
                anchors.left: parent.left
                anchors.right: parent.right
                columns: logColumns
                heading: true
                time: qsTr("Time")
                device: qsTr("Device")
                subdevice: qsTr("Sub")
                command: qsTr("Command")
                parameter: qsTr("Parameter")
                payload: qsTr("Data")
                outcome: qsTr("Outcome")
                duration: qsTr("Duration")
            }

            ListView {
                id: logList
                objectName: "rdmLogList"

                // Whether new rows scroll into view: true while the view is at its end.
                property bool following: true

                anchors.top: heading.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                clip: true
                model: logDialog.log
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                    onPressedChanged: if (!pressed) logList.following = logList.atYEnd
                }

                // Only the user's own scrolling decides; rows coming in move the end away for a
                // moment without meaning that the user left it.
                onMovementEnded: following = atYEnd
                // Once the rows are laid out, and only if the user has not scrolled away meanwhile.
                function followEnd() {
                    if (following)
                        positionViewAtEnd()
                }

                onCountChanged: Qt.callLater(followEnd)

                delegate: LogRow {
                    width: logList.width - 12
                    columns: logColumns
                    selected: ListView.isCurrentItem
                    failed: model.failed
                    time: model.time
                    device: model.device
                    subdevice: model.subdevice
                    command: model.command
                    parameter: model.parameter
                    payload: model.data
                    outcome: model.outcome
                    duration: model.duration
                    onClicked: logList.currentIndex = index
                }

                KvLabel {
                    objectName: "logEmpty"
                    anchors.centerIn: parent
                    visible: logList.count === 0
                    text: logDialog.log.held === 0 ? qsTr("No RDM transactions yet")
                                                   : qsTr("No transaction matches the filters")
                }
            }
        }
    }

    footer: Loader {
        active: logDialog.visible
        sourceComponent: Item {
            // Taller when the status needs more lines: a full log and a long day of output make
            // long figures, and a failed export names its file.
            implicitHeight: Math.max(50, status.implicitHeight + 10)

            KvLabel {
                id: status
                objectName: "logStatus"
                anchors.left: parent.left
                anchors.leftMargin: 15
                anchors.right: buttons.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                font.pointSize: 9
                wrapMode: Text.Wrap
                text: logDialog.exportStatus !== ""
                      ? logDialog.exportStatus
                      : qsTr("%1 of %2 transactions shown (the log keeps the last %3), %4 DMX frames sent")
                        .arg(logDialog.log.count).arg(logDialog.log.held).arg(logDialog.log.capacity)
                        .arg(logDialog.log.dmxFrames)
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 15
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                KvButton {
                    objectName: "logCopy"
                    height: 30
                    width: Math.max(90, implicitWidth)
                    text: qsTr("Copy row")
                    enabled: logDialog.selectedRow >= 0
                    onClicked: logDialog.copySelected()
                }
                KvButton {
                    objectName: "logClear"
                    height: 30
                    width: Math.max(90, implicitWidth)
                    text: qsTr("Clear log")
                    onClicked: {
                        logDialog.log.clear()
                        logDialog.view.list.currentIndex = -1
                    }
                }
                KvButton {
                    objectName: "logExportCsv"
                    height: 30
                    width: Math.max(90, implicitWidth)
                    text: qsTr("Export CSV…")
                    enabled: logDialog.shownRows > 0
                    onClicked: logDialog.exportAs("csv")
                }
                KvButton {
                    objectName: "logExportPcapng"
                    height: 30
                    width: Math.max(90, implicitWidth)
                    text: qsTr("Export for Wireshark…")
                    enabled: logDialog.shownRows > 0
                    onClicked: logDialog.exportAs("pcapng")
                }
                KvButton {
                    objectName: "logClose"
                    height: 30
                    width: Math.max(80, implicitWidth)
                    text: qsTr("Close")
                    onClicked: logDialog.close()
                }
            }
        }
    }
}
