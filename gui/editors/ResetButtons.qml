import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// RESET_DEVICE: a warm (1) or a cold (255) reset, as E1.20 codes them.
Item {
    id: reset

    required property int parindex

    signal edited()
    signal submitted(var value)

    readonly property int warmReset: 1
    readonly property int coldReset: 255

    implicitWidth: cold.x + cold.width
    implicitHeight: warm.implicitHeight

    KvButton {
        id: warm
        objectName: "warmButton_" + reset.parindex
        width: 150
        height: reset.height
        text: qsTr("Warm")
        onClicked: {
            reset.edited()
            warmWait.start()
        }
    }

    KvButton {
        id: cold
        objectName: "coldButton_" + reset.parindex
        anchors.left: warm.right
        anchors.leftMargin: 10
        width: 150
        height: reset.height
        text: qsTr("Cold")
        onClicked: {
            reset.edited()
            coldWait.start()
        }
    }

    EditorTimer {
        id: warmWait
        onTriggered: reset.submitted(reset.warmReset)
    }

    EditorTimer {
        id: coldWait
        onTriggered: reset.submitted(reset.coldReset)
    }
}
