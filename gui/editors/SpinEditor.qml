import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A number within the parameter's range; the last of a quick run of steps is sent.
KvSpinBox {
    id: spin

    // The form the value is sent through, and where in the device's parameters it goes.
    property var form
    property int parindex
    property int cellindex
    property var cellValue
    property int minimum
    property int maximum

    width: 150
    // A minimum above a byte's range is not taken as the box's lower end.
    from: minimum <= 255 ? minimum : 0
    to: maximum
    value: Number(cellValue)

    onValueModified: {
        form.markModified()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: spin.form.changeManufacturerParameter(spin.parindex, spin.cellindex,
                                                           spin.value)
    }
}
