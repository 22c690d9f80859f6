import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A command the device carries out (FACTORY_DEFAULTS): one press sends it once. The device
// may then report other values, so it is read again once the command has had time to act.
KvButton {
    id: button

    property var form
    property int parindex
    property int cellindex

    width: 150
    text: qsTr("Apply")

    onClicked: {
        form.markModified()
        form.changeManufacturerParameter(parindex, cellindex, 1)
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: {
            button.form.deviceRestarted()
            button.form.closeSections()
        }
    }
}
