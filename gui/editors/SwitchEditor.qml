import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// An on/off parameter (range 0 to 1).
KvSwitch {
    id: control

    property var form
    property int parindex
    property int cellindex
    property var cellValue

    indWidth: 35
    indHeight: 14
    bgWidth: 20
    bgHeight: 20
    checked: Number(cellValue) !== 0

    onClicked: {
        form.markModified()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: control.form.changeManufacturerParameter(control.parindex, control.cellindex,
                                                              control.checked)
    }
}
