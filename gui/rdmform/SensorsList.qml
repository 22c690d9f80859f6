import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style/kv_components"

// SENSORS: a gauge and the recorded values of every sensor of the device.
ListView {
    id: list

    // The device whose sensors the list shows; its rows ask it to read a sensor again.
    property QtObject device

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    spacing: 5
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: SensorRow {
        width: list.width - 5
        device: list.device
        sensor: modelData
        sensorindex: index
    }

    KvLabel {
        objectName: "sensorsEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
        text: qsTr("NO SENSORS DATA TO DISPLAY")
    }
}
