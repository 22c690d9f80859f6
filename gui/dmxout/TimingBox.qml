import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style/kv_components"

// A line-timing value of the controller, in microseconds: the box shows the controller's value
// and every change in the box goes back to it.
KvSpinBox {
    id: box

    // Name of the controller property the box edits.
    property string timing

    // Narrower on a small page, so that the bar leaves room for DEFAULTS.
    Layout.fillWidth: true
    Layout.minimumWidth: 110
    Layout.maximumWidth: 130
    Layout.preferredWidth: 130
    Layout.preferredHeight: 40
    Layout.alignment: Qt.AlignHCenter
    editable: true
    wheelEnabled: true
    value: converter[timing]
    onValueChanged: {
        if (converter[timing] !== value)
            converter[timing] = value
    }
}
