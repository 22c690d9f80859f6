import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/editors"

// Which editors a parameter value gets, and what each sends through the form.
TestCase {
    name: "ParameterCell"
    when: windowShown
    visible: true
    width: 600
    height: 100

    // Stands in for an RdmDeviceParameter: what the cell reads from it.
    Component {
        id: parameterComponent
        QtObject {
            property int datatype: 3
            property var minvalidvalue: 0
            property var maxvalidvalue: 0
            property bool isButton: false
            property bool isResetDevice: false
            property string description: "Parameter"
        }
    }

    // Stands in for the device form: records what the cell reports, connected as the
    // parameter row connects it.
    Component {
        id: formComponent
        QtObject {
            property var sent: []
            property int modified: 0
            property int restarted: 0
            property int closed: 0
            function changeManufacturerParameter(parindex, index, value) {
                sent.push([parindex, index, value])
            }
            function markModified() { ++modified }
            function deviceRestarted() { ++restarted }
            function closeSections() { ++closed }
        }
    }

    Component {
        id: cellComponent
        ParameterCell {
            // The stub form the cell reports to.
            property var form
            x: 200; y: 20; parindex: 3; cellindex: 0
        }
    }

    readonly property var editorNames: ["spinEditor", "fixedApply", "buttonApply", "switchEditor"]

    function makeCell(parameterProperties, cellValue) {
        var parameter = createTemporaryObject(parameterComponent, this, parameterProperties)
        var form = createTemporaryObject(formComponent, this)
        var cell = createTemporaryObject(cellComponent, this,
                                         { parameter: parameter, form: form, cellValue: cellValue })
        cell.edited.connect(form.markModified)
        cell.submitted.connect(form.changeManufacturerParameter)
        cell.deviceRestarted.connect(function() {
            form.deviceRestarted()
            form.closeSections()
        })
        return cell
    }

    function editor(cell, name) {
        return findChild(cell, name + "_3_0")
    }

    function visibleEditors(cell) {
        var shown = []
        // An editor the cell did not make is not shown either.
        function isShown(item) { return item !== null && item.visible }
        for (var i = 0; i < editorNames.length; ++i) {
            if (isShown(editor(cell, editorNames[i])))
                shown.push(editorNames[i])
        }
        if (isShown(findChild(cell, "warmButton_3")))
            shown.push("reset")
        if (isShown(findChild(cell, "textEditor_3_0")))
            shown.push("text")
        if (isShown(findChild(cell, "commandApply_3_0")))
            shown.push("command")
        return shown
    }

    function test_editorsByKind_data() {
        return [
            { tag: "on/off", parameter: { minvalidvalue: 0, maxvalidvalue: 1 }, editors: ["switchEditor"] },
            { tag: "range to 100", parameter: { minvalidvalue: 0, maxvalidvalue: 100 }, editors: ["spinEditor"] },
            { tag: "single value", parameter: { minvalidvalue: 0, maxvalidvalue: 0 }, editors: ["fixedApply"] },
            // A range of one value above 1 would also suit a spin box; one editor stands in the
            // cell, never two on top of each other.
            { tag: "single value above 1", parameter: { minvalidvalue: 5, maxvalidvalue: 5 }, editors: ["fixedApply"] },
            { tag: "button", parameter: { minvalidvalue: 0, maxvalidvalue: 1, isButton: true }, editors: ["buttonApply"] },
            { tag: "reset", parameter: { minvalidvalue: 0, maxvalidvalue: 255, isResetDevice: true }, editors: ["reset"] },
            { tag: "text", parameter: { datatype: 2 }, editors: ["text"] },
            { tag: "command", parameter: { datatype: 2, description: "CMD" }, editors: ["text", "command"] }
        ]
    }

    function test_editorsByKind(data) {
        var cell = makeCell(data.parameter, 0)
        compare(visibleEditors(cell), data.editors)
    }

    function test_spinRange_data() {
        return [
            // A minimum above a byte's range leaves the box starting at 0.
            { tag: "minimum 300", minimum: 300, maximum: 575, from: 0, to: 575 },
            // Limits arrive as unsigned 32-bit patterns; a signed limit reads as negative.
            { tag: "negative minimum", minimum: 4294967026, maximum: 270, from: -270, to: 270 }
        ]
    }

    function test_spinRange(data) {
        var cell = makeCell({ datatype: 6, minvalidvalue: data.minimum, maxvalidvalue: data.maximum }, 5)
        var spin = editor(cell, "spinEditor")
        verify(spin.visible)
        compare(spin.from, data.from)
        compare(spin.to, data.to)
        compare(spin.value, 5)
    }

    function test_quickStepsSendTheLastValueOnce() {
        var cell = makeCell({ minvalidvalue: 0, maxvalidvalue: 100 }, 10)
        var spin = editor(cell, "spinEditor")
        var up = spin.up.indicator
        for (var i = 0; i < 10; ++i)
            mouseClick(up, up.width / 2, up.height / 2)
        compare(spin.value, 20)
        compare(cell.form.modified, 10)
        compare(cell.form.sent.length, 0)
        tryCompare(cell.form.sent, "length", 1, 3000)
        compare(cell.form.sent[0], [3, 0, 20])
        wait(700)
        compare(cell.form.sent.length, 1)
    }

    function test_resetButtonsSendTheE120Values() {
        var cell = makeCell({ minvalidvalue: 0, maxvalidvalue: 255, isResetDevice: true }, 48)
        var warm = findChild(cell, "warmButton_3")
        var cold = findChild(cell, "coldButton_3")
        mouseClick(warm)
        mouseClick(cold)
        tryCompare(cell.form.sent, "length", 2, 3000)
        compare(cell.form.sent, [[3, 0, 1], [3, 0, 255]])
    }

    function test_buttonSendsOncePerPressThenRestarts() {
        var cell = makeCell({ minvalidvalue: 0, maxvalidvalue: 1, isButton: true }, 0)
        mouseClick(editor(cell, "buttonApply"))
        compare(cell.form.sent, [[3, 0, 1]])
        compare(cell.form.restarted, 0)
        tryCompare(cell.form, "restarted", 1, 3000)
        compare(cell.form.closed, 1)
        compare(cell.form.sent.length, 1)
    }

    function test_switchSendsItsState() {
        var cell = makeCell({ minvalidvalue: 0, maxvalidvalue: 1 }, 1)
        var control = editor(cell, "switchEditor")
        verify(control.checked)
        mouseClick(control)
        tryCompare(cell.form.sent, "length", 1, 3000)
        compare(cell.form.sent[0], [3, 0, false])
    }
}
