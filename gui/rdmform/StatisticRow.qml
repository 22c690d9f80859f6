import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One counter or state of the STATISTIC list, read-only.
Rectangle {
    id: row

    property QtObject parameter
    property int parindex
    property bool shown: true

    readonly property int deviceHours: 1024
    readonly property int lampHours: 1025
    readonly property var number: parameter && parameter.value.length > 0
                                  ? Number(parameter.value[0]) : 0

    // E1.20 lamp states; the manufacturer's own states have no name.
    function lampStateText(state) {
        switch (state) {
        case 0: return "(LAMP_OFF - No demonstrable light output)"
        case 1: return "(LAMP_ON)"
        case 2: return "(LAMP_STRIKE - Arc-Lamp ignite)"
        case 3: return "(LAMP_STANDBY - Arc-Lamp Reduced Power Mode)"
        case 4: return "(LAMP_NOT_PRESENT - Lamp not installed)"
        case 127: return "(LAMP_ERROR)"
        default: return "(Manufacturer-Specific States - NaN)"
        }
    }

    height: shown ? 60 : 0
    visible: shown
    color: Palette.background

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Palette.frame
    }

    Row {
        height: parent.height

        KvLabel {
            objectName: "statisticDescription_" + row.parindex
            width: 220
            height: parent.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: row.parameter ? row.parameter.description : ""
        }

        KvLabel {
            objectName: "statisticUnit_" + row.parindex
            // As wide with the unit as without it, so that the values stand in one column.
            width: 30
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: row.parameter && (row.parameter.pid === row.deviceHours
                                    || row.parameter.pid === row.lampHours) ? " [h]" : ""
        }

        Item { width: 15; height: 1 }

        KvSpinBox {
            objectName: "statisticValue_" + row.parindex
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: row.height - 5
            editable: false
            // The value alone is the range, so the buttons cannot move it.
            from: row.number
            to: row.number
            value: row.number
        }

        KvLabel {
            objectName: "lampState_" + row.parindex
            visible: row.parameter ? row.parameter.isLampState : false
            height: parent.height
            leftPadding: 10
            verticalAlignment: Text.AlignVCenter
            text: row.lampStateText(row.number)
        }
    }
}
