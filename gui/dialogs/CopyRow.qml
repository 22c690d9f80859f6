import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// One parameter offered for copying; checking it puts its values in the copy buffer.
Item {
    id: row

    property QtObject parameter
    property int parindex
    property bool shown: true

    signal selectionChanged()

    height: shown ? 30 : 0
    visible: shown

    KvLabel {
        objectName: "copyDescription_" + row.parindex
        width: 250
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: row.parameter ? row.parameter.description : ""
    }

    KvCheckBox {
        id: check
        objectName: "copyCheck_" + row.parindex
        x: 270
        height: parent.height
        checked: false
        onToggled: {
            if (checked)
                utils.setParamToCopy(row.parameter.pid, row.parameter.value)
            else
                utils.deleteParamToCopy(row.parameter.pid)
            row.selectionChanged()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2
        color: Palette.sunken
    }
}
