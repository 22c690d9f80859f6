import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/editors"

// One parameter of the ADVANCED RDM PARAMETERS list: its name and an editor per value.
Rectangle {
    id: row

    property var form
    property QtObject parameter
    property int parindex

    height: 60
    color: Palette.background

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Palette.frame
    }

    KvLabel {
        id: description
        objectName: "parameterDescription_" + row.parindex
        width: Math.min(row.width / 2.8, 230)
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: row.parameter ? row.parameter.description : ""
    }

    ListView {
        id: cells
        objectName: "parameterCells_" + row.parindex
        anchors.left: description.right
        anchors.leftMargin: 10
        width: row.width - description.width - 20
        height: parent.height
        orientation: ListView.Horizontal
        interactive: false
        spacing: 5
        leftMargin: 10
        model: row.parameter ? row.parameter.value : []

        delegate: ParameterCell {
            parameter: row.parameter
            parindex: row.parindex
            cellindex: index
            cellValue: modelData
            onEdited: row.form.parameterEdited()
            onSubmitted: row.form.changeManufacturerParameter(parindex, index, value)
            onDeviceRestarted: {
                row.form.deviceRestarted()
                row.form.closeSections()
            }
            onTextSent: row.form.textParameterSent()
        }
    }

    // What the cells show belongs to the device that was shown; they go at once, before the
    // next device's parameters arrive.
    Connections {
        target: devicelist
        function onDeviceChanged() { cells.model = [] }
        function onSubdeviceChanged() { cells.model = [] }
    }
}
