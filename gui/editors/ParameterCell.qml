import QtQuick 2.15

// One value of a parameter, with the editor its kind calls for.
//
// The editors' contract: each editor is given, as required properties, where its value stands
// (parindex, cellindex) and what it shows (cellValue, and for some the limits or the kind of
// text). It knows nothing of the form; it reports upwards with signals, which this cell
// passes on once, with the value's place:
//   edited()                 the user changed something: the responder counts as edited
//   submitted(value)         the value to set, once an editor's wait is over
//   deviceRestarted()        a command ran on the device (FACTORY_DEFAULTS) and had time to act
//   textSent()               a text went to the device, which may now report other values
// The parameter row (gui/rdmform/ParameterRow.qml) connects these to the device form.
Item {
    id: cell

    property QtObject parameter
    property int parindex
    property int cellindex
    property var cellValue

    signal edited()
    signal submitted(int parindex, int index, var value)
    signal deviceRestarted()
    signal textSent()

    // The limits are 32-bit patterns; a signed type's negative limit reads as negative.
    readonly property int datatype: parameter ? parameter.datatype : 0
    readonly property int minimum: parameter ? parameter.minvalidvalue | 0 : 0
    readonly property int maximum: parameter ? parameter.maxvalidvalue | 0 : 0
    readonly property bool isButton: parameter ? parameter.isButton : false
    readonly property bool isReset: parameter ? parameter.isResetDevice : false
    readonly property bool isCommand: parameter ? parameter.description === "CMD" : false
    readonly property bool isText: datatype === 2
    // RDM command class 0 is GET only: the value can be shown, not set.
    readonly property bool isSettable: parameter ? parameter.commandclass !== 0 : false

    // A range of one value is applied with a button, 0 to 1 is a switch, a wider one a spin
    // box; a signed range that ends below 2 gets no editor.
    readonly property Component editorComponent: {
        if (isText)
            return textEditor
        if (isReset)
            return resetButtons
        if (isButton)
            return commandButton
        if (maximum - minimum === 0)
            return fixedValueButton
        if (minimum === 0 && maximum === 1)
            return switchEditor
        return maximum > 1 ? spinEditor : null
    }

    width: 120
    height: 60

    Loader {
        id: editor
        // The text starts at the cell's left, and the reset pair has "Warm" centred like the
        // other buttons and "Cold" beside it; the rest stand centred.
        readonly property bool centred: !cell.isText && !cell.isReset
        x: cell.isReset ? (cell.width - 150) / 2 : 0
        anchors.horizontalCenter: centred ? parent.horizontalCenter : undefined
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: cell.editorComponent
    }

    Connections {
        target: editor.item
        ignoreUnknownSignals: true
        function onEdited() { cell.edited() }
        function onSubmitted(value) { cell.submitted(cell.parindex, cell.cellindex, value) }
        function onDeviceRestarted() { cell.deviceRestarted() }
        function onTextSent() { cell.textSent() }
    }

    Component {
        id: spinEditor
        SpinEditor {
            objectName: "spinEditor_" + cell.parindex + "_" + cell.cellindex
            height: cell.height - 5
            parindex: cell.parindex
            cellindex: cell.cellindex
            cellValue: cell.cellValue
            minimum: cell.minimum
            maximum: cell.maximum
        }
    }

    Component {
        id: textEditor
        TextEditor {
            height: cell.height - 10
            parindex: cell.parindex
            cellindex: cell.cellindex
            cellValue: cell.cellValue
            command: cell.isCommand
            settable: cell.isSettable
        }
    }

    Component {
        id: fixedValueButton
        FixedValueButton {
            objectName: "fixedApply_" + cell.parindex + "_" + cell.cellindex
            height: cell.height - 10
            parindex: cell.parindex
            cellindex: cell.cellindex
        }
    }

    Component {
        id: commandButton
        CommandButton {
            objectName: "buttonApply_" + cell.parindex + "_" + cell.cellindex
            height: cell.height - 10
            parindex: cell.parindex
            cellindex: cell.cellindex
        }
    }

    Component {
        id: resetButtons
        ResetButtons {
            height: cell.height - 10
            parindex: cell.parindex
        }
    }

    Component {
        id: switchEditor
        SwitchEditor {
            objectName: "switchEditor_" + cell.parindex + "_" + cell.cellindex
            parindex: cell.parindex
            cellindex: cell.cellindex
            cellValue: cell.cellValue
        }
    }
}
