import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/style/kv_components"

TestCase {
    name: "KvBusyIndicator"
    when: windowShown
    visible: true
    width: 200
    height: 120

    Component {
        id: indicatorComponent
        KvBusyIndicator {}
    }

    // The angles the dots took within `ms`.
    function anglesSeen(dots, ms) {
        var seen = {}
        var until = Date.now() + ms
        while (Date.now() < until) {
            seen[dots.rotation] = true
            wait(20)
        }
        seen[dots.rotation] = true
        return Object.keys(seen).length
    }

    // Six steps make a turn of 1500 ms: a little over a turn shows every position of a dot.
    function test_turnsWhileRunning() {
        var indicator = createTemporaryObject(indicatorComponent, this, { running: true })
        var dots = findChild(indicator, "dots")
        verify(dots)
        compare(anglesSeen(dots, 2000), 6)
    }

    function test_stillWhenStoppedOrHidden_data() {
        return [
            { tag: "not running", running: false, visible: true },
            { tag: "hidden", running: true, visible: false }
        ]
    }

    function test_stillWhenStoppedOrHidden(data) {
        var indicator = createTemporaryObject(indicatorComponent, this,
                                              { running: data.running, visible: data.visible })
        compare(anglesSeen(findChild(indicator, "dots"), 600), 1)
    }
}
