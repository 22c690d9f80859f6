import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A number within the parameter's range; the last of a quick run of steps is sent.
KvSpinBox {
    id: spin

    required property int parindex
    required property int cellindex
    required property var cellValue
    required property int minimum
    required property int maximum

    signal edited()
    signal submitted(var value)

    width: 150
    // A minimum above a byte's range is not taken as the box's lower end.
    from: minimum <= 255 ? minimum : 0
    to: maximum
    value: Number(cellValue)

    onValueModified: {
        edited()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: spin.submitted(spin.value)
    }
}
