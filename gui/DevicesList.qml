import QtQuick 2.15

// The list of found RDM responders, shown in the window's drawer.
Item {
    id: devicelist

    signal currentDeviceIndex(int rootindex, int subdeviceindex)
    signal refreshData()
    signal deviceChanged()
    signal subdeviceChanged()
    signal finishDeviceDataSet(int rootindex)
    signal closeTabs()
    signal readyForRefresh(bool ready)

    enabled: !converter.busy
}
