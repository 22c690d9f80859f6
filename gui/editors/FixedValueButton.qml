import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A parameter with a single valid value: pressing "Apply" sends it.
KvButton {
    id: button

    required property int parindex
    required property int cellindex

    signal edited()
    signal submitted(var value)

    width: 150
    text: qsTr("Apply")

    onClicked: {
        edited()
        wait.start()
    }

    EditorTimer {
        id: wait
        onTriggered: button.submitted(0)
    }
}
