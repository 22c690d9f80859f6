import QtQuick 2.15

// The RDM page: the form for the device chosen in the device list.
Item {
    id: rdm

    property int rootdevindex: 0
    property int subdevindex: 0

    function setCurrentDevice(rootindex, subdeviceindex) {
        rootdevindex = rootindex
        subdevindex = subdeviceindex
    }
}
