import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One step of the interface check: its state, its name and, once it has ended, what came back;
// a failed step also says what was expected, so that the two can be compared.
Item {
    id: row

    property string name: ""
    property string state: "waiting"
    property string expected: ""
    property string got: ""

    implicitHeight: column.implicitHeight + 8

    Row {
        anchors.fill: parent
        spacing: 12

        KvLabel {
            id: stateLabel
            objectName: "checkStepState"
            width: 110
            font.bold: true
            color: row.state === "passed" ? Palette.checkPassed
                 : row.state === "failed" ? Palette.checkFailed
                 : row.state === "running" ? Palette.accent : Palette.textDim
            text: row.state === "passed" ? qsTr("PASSED")
                : row.state === "failed" ? qsTr("FAILED")
                : row.state === "skipped" ? qsTr("SKIPPED")
                : row.state === "running" ? qsTr("running…") : qsTr("waiting")
        }

        Column {
            id: column
            width: row.width - stateLabel.width - 12
            spacing: 2

            KvLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: row.name
            }
            KvLabel {
                objectName: "checkStepExpected"
                width: parent.width
                visible: row.state === "failed" && row.expected !== ""
                wrapMode: Text.Wrap
                font.pointSize: 9
                color: Palette.textDim
                text: qsTr("Expected: %1").arg(row.expected)
            }
            KvLabel {
                objectName: "checkStepGot"
                width: parent.width
                visible: row.got !== ""
                wrapMode: Text.Wrap
                font.pointSize: 9
                color: Palette.textDim
                text: row.got
            }
        }
    }
}
