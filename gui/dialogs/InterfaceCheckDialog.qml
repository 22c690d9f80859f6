import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// The interface check (`converter.interfacecheck`): a fixed sequence of requests against the
// connected interface, each step shown as it ends, and a report saved for a bug report. The
// DMX test pattern goes out only when the user has ticked that the line may be driven.
Dialog {
    id: dialog

    readonly property var check: converter.interfacecheck

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(760, parent.width - 40)
    height: Math.min(560, parent.height - 20)
    modal: true
    dim: false
    closePolicy: check.running ? Popup.NoAutoClose : Popup.CloseOnEscape

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    header: KvLabel {
        padding: 14
        font.pointSize: 14
        text: qsTr("Interface check")
    }

    contentItem: ColumnLayout {
        spacing: 10

        KvLabel {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Runs a fixed sequence of requests against the connected interface and saves a report to attach to a bug report.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            KvCheckBox {
                id: driveLine
                objectName: "checkDriveLine"
                checked: false
                enabled: !dialog.check.running
            }
            KvLabel {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("The DMX line may be driven: send a test pattern, then all levels 0 (connected fixtures will react)")
                MouseArea {
                    anchors.fill: parent
                    enabled: driveLine.enabled
                    onClicked: driveLine.checked = !driveLine.checked
                }
            }
        }

        ListView {
            id: stepList
            objectName: "checkSteps"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: dialog.check.steps
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: CheckStepRow {
                width: stepList.width - 12
                name: modelData.name
                state: modelData.state
                expected: modelData.expected
                got: modelData.got
            }
        }

        KvLabel {
            objectName: "checkResult"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: dialog.check.done
            text: !dialog.check.done ? ""
                : (dialog.check.passed ? qsTr("The interface passed the check.")
                                       : qsTr("The interface failed the check."))
                  + " " + (dialog.check.reporterror === ""
                           ? qsTr("Report saved to %1").arg(dialog.check.reportpath)
                           : qsTr("The report could not be saved: %1").arg(dialog.check.reporterror))
        }
    }

    footer: Item {
        implicitHeight: 50

        Row {
            anchors.centerIn: parent
            spacing: 20

            KvButton {
                objectName: "checkStart"
                width: 160
                text: dialog.check.done ? qsTr("Run again") : qsTr("Start")
                enabled: !dialog.check.running && converter.connected
                onClicked: {
                    const known = []
                    for (let i = 0; i < converter.rdmdevices.length; ++i)
                        known.push(converter.rdmdevices[i].uid)
                    dialog.check.start(driveLine.checked, known)
                }
            }
            KvButton {
                objectName: "checkClose"
                width: 160
                text: qsTr("Close")
                enabled: !dialog.check.running
                onClicked: dialog.close()
            }
        }
    }
}
