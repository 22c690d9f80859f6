import QtQuick 2.15
import "qrc:/gui/style"

// A row of the log, or with `heading` the captions above the columns.
Rectangle {
    id: row

    property LogColumns columns
    property bool heading: false
    property bool selected: false
    property bool failed: false
    property string time
    property string device
    property string subdevice
    property string command
    property string parameter
    property string payload
    property string outcome
    property string duration

    signal clicked()

    height: Math.max(24, cells.height + 6)
    color: heading ? Palette.surface : selected ? Palette.hover : Palette.clear

    Row {
        id: cells
        anchors.left: parent.left
        anchors.leftMargin: row.columns.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.columns.spacing

        LogCell { width: row.columns.time; text: row.time }
        LogCell { width: row.columns.device; text: row.device }
        LogCell { width: row.columns.subdevice; text: row.subdevice }
        LogCell { width: row.columns.command; text: row.command }
        LogCell { width: row.columns.parameter; text: row.parameter }
        LogCell { width: row.columns.data; text: row.payload }
        LogCell {
            width: row.columns.outcome
            text: row.outcome
            color: row.failed ? Palette.failed : Palette.textDim
        }
        LogCell { width: row.columns.duration; text: row.duration }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !row.heading
        onClicked: row.clicked()
    }
}
