import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/style/kv_components"

TestCase {
    name: "KvSpinBox"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: boxComponent
        KvSpinBox { width: 200; height: 40; from: 0; to: 512; value: 100 }
    }

    function test_textColour_data() {
        return [
            { tag: "flagged, idle", flagged: true, state: "idle", text: "#a85742", line: "#a8a8a8" },
            { tag: "flagged, focused", flagged: true, state: "focus", text: "#a85742", line: "#4e94eb" },
            { tag: "flagged, up pressed", flagged: true, state: "up", text: "#a85742", line: "#4e94eb" },
            { tag: "flagged, down pressed", flagged: true, state: "down", text: "#a85742", line: "#4e94eb" },
            { tag: "idle", flagged: false, state: "idle", text: "#a8a8a8", line: "#a8a8a8" },
            { tag: "focused", flagged: false, state: "focus", text: "#4e94eb", line: "#4e94eb" },
            { tag: "up pressed", flagged: false, state: "up", text: "#4e94eb", line: "#4e94eb" },
            { tag: "down pressed", flagged: false, state: "down", text: "#4e94eb", line: "#4e94eb" }
        ]
    }

    function test_textColour(data) {
        var box = createTemporaryObject(boxComponent, this, { correctValue: data.flagged })
        var input = box.contentItem
        var line = input.children[0]

        if (data.state === "focus") {
            input.forceActiveFocus()
            verify(input.activeFocus)
        } else if (data.state === "up") {
            mousePress(box, box.width - 5, box.height / 2)
            verify(box.up.pressed)
        } else if (data.state === "down") {
            mousePress(box, 5, box.height / 2)
            verify(box.down.pressed)
        }

        verify(Qt.colorEqual(input.color, data.text), "text is " + input.color)
        verify(Qt.colorEqual(line.color, data.line), "line is " + line.color)

        if (data.state === "up")
            mouseRelease(box, box.width - 5, box.height / 2)
        else if (data.state === "down")
            mouseRelease(box, 5, box.height / 2)
    }

    // A number reads the same in every language: no group separator, which in Polish would read
    // as a decimal comma.
    function test_plainDigits_data() {
        return [
            { tag: "four digits", value: 1820, text: "1820" },
            { tag: "negative", value: -270, text: "-270" },
            { tag: "small", value: 7, text: "7" }
        ]
    }

    function test_plainDigits(data) {
        var box = createTemporaryObject(boxComponent, this, { from: -1000, to: 100000, value: data.value })
        box.locale = Qt.locale("pl_PL")
        compare(box.contentItem.text, data.text)
        compare(box.valueFromText("2048", box.locale), 2048)
    }

    // What cannot be changed does not look as if it could.
    function test_readOnlyLooks() {
        var single = createTemporaryObject(boxComponent, this, { from: 1520, to: 1520, value: 1520, editable: false })
        verify(!single.up.indicator.visible)
        verify(!single.down.indicator.visible)
        verify(!single.contentItem.children[0].visible)
        var stepping = createTemporaryObject(boxComponent, this)
        verify(stepping.up.indicator.visible && stepping.down.indicator.visible)
        verify(stepping.contentItem.children[0].visible)
        compare(stepping.opacity, 1)
        stepping.enabled = false
        verify(stepping.opacity < 1)
    }

    function test_noValueText() {
        var box = createTemporaryObject(boxComponent, this, { noValueText: "---" })
        compare(box.contentItem.text, "---")
        compare(box.value, 100)
        box.noValueText = ""
        compare(box.contentItem.text, "100")
    }
}
