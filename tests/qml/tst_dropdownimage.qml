import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui"

TestCase {
    name: "DropDownImage"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: arrowComponent
        DropDownImage {
            property int releases: 0
            property bool checkedWhenReleased: false
            width: 20
            height: 20
            onReleased: {
                ++releases
                checkedWhenReleased = checked
            }
        }
    }

    function test_togglesOnReleaseThenTells() {
        var arrow = createTemporaryObject(arrowComponent, this)
        verify(!arrow.checked)

        mousePress(arrow)
        verify(!arrow.checked, "a press alone changes nothing")
        compare(arrow.releases, 0)

        mouseRelease(arrow)
        verify(arrow.checked)
        compare(arrow.releases, 1)
        verify(arrow.checkedWhenReleased, "released() comes after the new state is in place")
        tryCompare(arrow, "rotation", 90)

        mouseClick(arrow)
        verify(!arrow.checked)
        compare(arrow.releases, 2)
        verify(!arrow.checkedWhenReleased)
        tryCompare(arrow, "rotation", 0)
    }

    function test_turnsToItsEndRotation() {
        var arrow = createTemporaryObject(arrowComponent, this, { endrotation: 180 })
        mouseClick(arrow)
        tryCompare(arrow, "rotation", 180)
    }
}
