import QtQuick 2.15

// The ADDRESS page: the map of the 512 DMX channels.
Item {
    id: address

    property bool currentView: false

    signal refreshRootDevAddress()
}
