import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One sensor of the SENSORS list: its gauge, its recorded values and a button that reads it
// again.
Item {
    id: row

    // The device the sensor belongs to.
    property QtObject device
    property QtObject sensor
    property int sensorindex

    readonly property int prefix: sensor ? sensor.unitprefix : 0
    readonly property string timeFormat: "yyyy-MM-dd hh:mm"

    // A reading as the sensor's unit prefix scales it; "---" for what the sensor does not keep.
    function reading(raw, kept) {
        if (!kept)
            return "---"
        return utils.sensorRealValue(raw, prefix).toFixed(utils.unitPrecision(prefix))
    }

    height: 260

    KvLabel {
        id: description
        objectName: "sensorDescription_" + row.sensorindex
        x: 70
        y: 0
        text: row.sensor ? row.sensor.description : ""
    }

    KvLabel {
        objectName: "sensorKind_" + row.sensorindex
        x: updateRow.x + refresh.x
        y: description.y
        text: row.sensor ? utils.sensorTypeText(row.sensor.type) + " ["
                           + utils.sensorUnitText(row.sensor.unit) + "]" : ""
    }

    Row {
        id: updateRow
        x: description.x
        anchors.top: description.bottom
        anchors.topMargin: 20
        spacing: 2

        KvLabel {
            height: refresh.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Last update")
        }

        KvLabel {
            id: lastUpdate
            objectName: "sensorLastUpdate_" + row.sensorindex
            height: refresh.height
            leftPadding: 20
            rightPadding: 20
            verticalAlignment: Text.AlignVCenter
            text: Qt.formatDateTime(new Date(), row.timeFormat)
        }

        KvButton {
            id: refresh
            objectName: "sensorRefresh_" + row.sensorindex
            height: 35
            text: qsTr("REFRESH")
            onClicked: {
                row.device.setRefreshsensor(row.sensorindex)
                lastUpdate.text = Qt.formatDateTime(new Date(), row.timeFormat)
            }
        }
    }

    KvLabel {
        id: valueCaption
        x: description.x
        anchors.top: updateRow.bottom
        anchors.topMargin: 10
        text: qsTr("Value:")
    }

    KvProgressBar {
        id: gauge
        objectName: "sensorGauge_" + row.sensorindex
        x: description.x
        anchors.top: valueCaption.bottom
        anchors.topMargin: 10
        width: row.width - x - 40
        sensor: row.sensor
        from: row.sensor ? row.sensor.rangeminimum : 0
        to: row.sensor ? row.sensor.rangemaximum : 0
        value: row.sensor ? row.sensor.present : 0
    }

    Row {
        id: recordedRow
        x: description.x
        anchors.top: gauge.bottom
        anchors.topMargin: 30
        spacing: 2

        KvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Lowest detected:")
        }
        KvTextField {
            objectName: "sensorLowest_" + row.sensorindex
            width: 50
            readOnly: true
            text: row.sensor ? row.reading(row.sensor.lowestdetected,
                                           row.sensor.lowesthighestsupport) : ""
        }
        KvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Highest detected:")
        }
        KvTextField {
            objectName: "sensorHighest_" + row.sensorindex
            width: 50
            readOnly: true
            text: row.sensor ? row.reading(row.sensor.highestdetected,
                                           row.sensor.lowesthighestsupport) : ""
        }
        KvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Recorded:") + " "
        }
        KvTextField {
            objectName: "sensorRecorded_" + row.sensorindex
            width: 50
            readOnly: true
            text: row.sensor ? row.reading(row.sensor.recorded, row.sensor.recordedsupport) : ""
        }
    }

    Rectangle {
        x: 15
        anchors.top: recordedRow.bottom
        anchors.topMargin: 20
        width: row.width - 30
        height: 1
        color: Palette.frame
    }
}
