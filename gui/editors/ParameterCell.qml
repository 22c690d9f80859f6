import QtQuick 2.15

// One value of a parameter, with the editors its kind calls for.
Item {
    id: cell

    property var form
    property QtObject parameter
    property int parindex
    property int cellindex
    property var cellValue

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

    width: 120
    height: 60

    SpinEditor {
        objectName: "spinEditor_" + cell.parindex + "_" + cell.cellindex
        visible: !cell.isText && cell.maximum > 1 && !cell.isReset
        anchors.centerIn: parent
        height: cell.height - 5
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
        cellValue: cell.cellValue
        minimum: cell.minimum
        maximum: cell.maximum
    }

    TextEditor {
        visible: cell.isText
        anchors.verticalCenter: parent.verticalCenter
        height: cell.height - 10
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
        cellValue: cell.cellValue
        command: cell.isCommand
        settable: cell.isSettable
    }

    FixedValueButton {
        objectName: "fixedApply_" + cell.parindex + "_" + cell.cellindex
        visible: !cell.isText && cell.maximum - cell.minimum === 0
        anchors.centerIn: parent
        height: cell.height - 10
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
    }

    CommandButton {
        objectName: "buttonApply_" + cell.parindex + "_" + cell.cellindex
        visible: cell.isButton
        anchors.centerIn: parent
        height: cell.height - 10
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
    }

    ResetButtons {
        visible: cell.isReset
        // "Warm" stands centred like the other buttons, "Cold" beside it.
        x: (cell.width - 150) / 2
        anchors.verticalCenter: parent.verticalCenter
        height: cell.height - 10
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
    }

    SwitchEditor {
        objectName: "switchEditor_" + cell.parindex + "_" + cell.cellindex
        visible: !cell.isText && cell.minimum === 0 && cell.maximum === 1 && !cell.isButton
        anchors.centerIn: parent
        form: cell.form
        parindex: cell.parindex
        cellindex: cell.cellindex
        cellValue: cell.cellValue
    }
}
