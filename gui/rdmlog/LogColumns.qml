import QtQuick 2.15

// The widths of the log's columns for a given total width: time, sub-device, command and
// duration keep theirs; device, parameter, data and outcome share what is left.
QtObject {
    property real width: 0

    readonly property real time: 90
    readonly property real subdevice: 40
    readonly property real command: 95
    readonly property real duration: 70
    readonly property real spacing: 6
    readonly property real shared: Math.max(0, width - time - subdevice - command - duration - 8 * spacing)
    readonly property real device: shared * 0.19
    readonly property real parameter: shared * 0.2
    readonly property real outcome: shared * 0.25
    readonly property real data: shared - device - parameter - outcome
}
