import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/style/kv_components"

TestCase {
    name: "KvCheckBox"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: boxComponent
        KvCheckBox { width: 30; height: 30 }
    }

    function test_startsCheckedAndToggles() {
        var box = createTemporaryObject(boxComponent, this)
        verify(box.checked)
        var inner = box.indicator.children[0]
        verify(Qt.colorEqual(inner.color, "#4e94eb"))
        verify(inner.children[0].visible, "the tick shows while checked")

        mouseClick(box)
        verify(!box.checked)
        verify(Qt.colorEqual(inner.color, "#282828"))
        verify(!inner.children[0].visible)
    }
}
