import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// An on/off parameter (range 0 to 1).
KvSwitch {
    id: control

    required property int parindex
    required property int cellindex
    required property var cellValue

    signal edited()
    signal submitted(var value)

    indWidth: 35
    indHeight: 14
    bgWidth: 20
    bgHeight: 20
    checked: Number(cellValue) !== 0

    onClicked: {
        edited()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: control.submitted(control.checked)
    }
}
