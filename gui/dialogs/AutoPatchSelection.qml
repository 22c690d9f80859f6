import QtQuick 2.15

// The responder last selected on the ADDRESS map (`address`) or in the device list, or -1: what
// the auto-patch dialog offers to patch alone. A new device list forgets it.
QtObject {
    id: selection

    property int selectedRoot: -1

    property Connections devices: Connections {
        target: converter
        function onRdmdevicesChanged() { selection.selectedRoot = -1 }
    }
    property Connections list: Connections {
        target: devicelist
        function onCurrentDeviceIndex(rootindex, subdeviceindex) { selection.selectedRoot = rootindex }
    }
    property Connections map: Connections {
        target: address
        function onCurrentChannelChanged() {
            var device = address.firstOccupant(address.currentChannel)
            var roots = converter.rdmdevices
            for (var i = 0; device && i < roots.length; ++i) {
                if (roots[i] && roots[i].subdevices.indexOf(device) >= 0)
                    selection.selectedRoot = i
            }
        }
    }
}
