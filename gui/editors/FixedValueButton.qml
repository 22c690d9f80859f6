import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A parameter with a single valid value: pressing "Apply" sends it.
KvButton {
    id: button

    property var form
    property int parindex
    property int cellindex

    width: 150
    text: qsTr("Apply")

    onClicked: {
        form.markModified()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: button.form.changeManufacturerParameter(button.parindex, button.cellindex, 0)
    }
}
