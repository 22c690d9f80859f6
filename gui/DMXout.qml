import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// The DMX OUT page: channel levels, line timing and the send switch.
Item {
    id: dmxout

    property bool currentView: false

    function stopDMX() {
        if (swSendDMX.checked) {
            swSendDMX.checked = false
            converter.setSenddmx(false)
        }
    }

    function startDMX() {
        if (!swSendDMX.checked) {
            swSendDMX.checked = true
            converter.setSenddmx(true)
        }
    }

    KvSwitch {
        id: swSendDMX
        objectName: "swSendDMX"
        x: 6
        y: 20
        indWidth: 35
        indHeight: 14
        bgWidth: 20
        bgHeight: 20
        onToggled: converter.setSenddmx(checked)
    }
}
