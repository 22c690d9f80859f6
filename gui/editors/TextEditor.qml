import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A text parameter. A command line ("CMD") is typed and sent, each Enter or "Apply" once, and
// the field then empties again. Any other text shows the device's value; one the device lets
// set is edited and sent with Enter when it differs from that value, one it only reports
// is read-only.
Item {
    id: editor

    required property int parindex
    required property int cellindex
    required property var cellValue
    required property bool command
    required property bool settable
    readonly property bool editable: command || settable

    signal edited()
    signal submitted(var value)
    // A text went to the device, which may now report other values.
    signal textSent()

    // What the field shows when it is not being edited.
    property string shown: command ? "" : String(cellValue)
    // The text that Enter sends.
    property string toSet: ""

    function remember() {
        toSet = field.text
        if (field.text !== shown)
            field.text = shown
    }

    function enter() {
        toSet = field.text
        // A setting sent as it stands would change nothing but still cost a re-read.
        if (command || (editable && toSet !== shown))
            send()
        else
            field.text = shown
    }

    function send() {
        edited()
        submitted(toSet)
        shown = command ? "" : toSet
        field.text = shown
        textSent()
    }

    implicitWidth: command ? apply.x + apply.width : field.width
    implicitHeight: field.height

    KvTextField {
        id: field
        objectName: "textEditor_" + editor.parindex + "_" + editor.cellindex
        width: text.length < 14 ? 150 : Math.round(text.length * 8.75)
        height: editor.height
        readOnly: !editor.editable
        text: editor.shown

        // Enter is taken here: the field reports the end of editing before it reports Enter,
        // and by then it shows the device's value again.
        Keys.onReturnPressed: editor.enter()
        Keys.onEnterPressed: editor.enter()
        onEditingFinished: editor.remember()
    }

    KvButton {
        id: apply
        objectName: "commandApply_" + editor.parindex + "_" + editor.cellindex
        visible: editor.command
        anchors.left: field.right
        anchors.leftMargin: 10
        anchors.verticalCenter: field.verticalCenter
        width: 90
        height: editor.height
        // The field keeps the focus, so that leaving it does not drop the typed command first.
        focusPolicy: Qt.NoFocus
        text: qsTr("Apply")
        onClicked: {
            editor.toSet = field.text
            editor.send()
        }
    }
}
