import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A command the device carries out (FACTORY_DEFAULTS): one press sends it once. The device
// may then report other values, so it is read again once the command has had time to act.
KvButton {
    id: button

    required property int parindex
    required property int cellindex

    signal edited()
    signal submitted(var value)
    signal deviceRestarted()

    width: 150
    text: qsTr("Apply")

    onClicked: {
        edited()
        submitted(1)
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: button.deviceRestarted()
    }
}
