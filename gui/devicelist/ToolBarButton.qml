import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A button of the device list's tool bar: an image with a tooltip that waits a second.
KvImageButton {
    id: button

    property string tip
    // Buttons that depend on the list's state fade out while they cannot be used.
    property bool dimmedWhenDisabled: false

    opacity: dimmedWhenDisabled && !enabled ? 0.2 : 1
    hoverEnabled: true

    KvToolTip {
        objectName: "toolBarTip"
        visible: button.hovered && button.tip !== ""
        delay: 1000
        timeout: 5000
        text: button.tip
    }
}
