import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/rdmform"

// What a row of the STATISTIC list shows for a counter or a lamp state.
TestCase {
    name: "StatisticRow"
    when: windowShown
    visible: true
    width: 700
    height: 100

    // Stands in for an RdmDeviceParameter: what the row reads from it.
    Component {
        id: parameterComponent
        QtObject {
            property int pid: 0x0403
            property string description: "Lamp state"
            property var value: [0]
            property bool isLampState: true
        }
    }

    Component {
        id: rowComponent
        StatisticRow { width: 600; parindex: 0 }
    }

    function makeRow(properties) {
        var parameter = createTemporaryObject(parameterComponent, this, properties)
        return createTemporaryObject(rowComponent, this, { parameter: parameter })
    }

    function test_lampStates_data() {
        return [
            { tag: "off", state: 0, text: "(LAMP_OFF - No demonstrable light output)" },
            { tag: "on", state: 1, text: "(LAMP_ON)" },
            { tag: "strike", state: 2, text: "(LAMP_STRIKE - Arc-Lamp ignite)" },
            { tag: "standby", state: 3, text: "(LAMP_STANDBY - Arc-Lamp Reduced Power Mode)" },
            { tag: "not present", state: 4, text: "(LAMP_NOT_PRESENT - Lamp not installed)" },
            { tag: "error", state: 127, text: "(LAMP_ERROR)" },
            { tag: "manufacturer's own", state: 200, text: "(Manufacturer-Specific States - NaN)" }
        ]
    }

    function test_lampStates(data) {
        var row = makeRow({ value: [data.state] })
        var lamp = findChild(row, "lampState_0")
        verify(lamp.visible)
        compare(lamp.text, data.text)
        compare(findChild(row, "statisticValue_0").value, data.state)
    }

    function test_hoursSuffix_data() {
        return [
            { tag: "device hours", pid: 0x0400, suffix: " [h]" },
            { tag: "lamp hours", pid: 0x0401, suffix: " [h]" },
            { tag: "lamp strikes", pid: 0x0402, suffix: "" },
            { tag: "power cycles", pid: 0x0405, suffix: "" }
        ]
    }

    function test_hoursSuffix(data) {
        var row = makeRow({ pid: data.pid, isLampState: false, value: [1520] })
        compare(findChild(row, "statisticUnit_0").text, data.suffix)
        verify(!findChild(row, "lampState_0").visible)
        // The value is the box's whole range: its buttons cannot change it.
        var box = findChild(row, "statisticValue_0")
        compare(box.value, 1520)
        box.increase()
        compare(box.value, 1520)
    }

    function test_descriptionIsPlainText() {
        var row = makeRow({ description: "<b>Lamp</b> state" })
        var label = findChild(row, "statisticDescription_0")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>Lamp</b> state")
    }
}
