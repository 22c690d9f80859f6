import QtQuick 2.15
import QtQuick.Controls 2.15

// Chooses the parameters of the selected device whose values are copied.
Dialog {
    id: copydialog

    property int rootdeviceindex: 0
    property int subdeviceindex: 0
    property bool deviceSelected: false

    signal valuesCopied()

    function setModelCopyParam(rootindex, subdeviceindex) {
        rootdeviceindex = rootindex
        copydialog.subdeviceindex = subdeviceindex
        deviceSelected = true
    }

    modal: true
    Overlay.modal: Rectangle { color: "#b3101010" }

    background: Rectangle {
        color: "#282828"
        border.width: 1
        border.color: "#323232"
    }
}
