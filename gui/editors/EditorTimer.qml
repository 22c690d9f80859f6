import QtQuick 2.15

// The wait of an editor: changes made while it runs are sent once, when it fires. Starting it
// again while it runs does not move the moment it fires.
Timer {
    interval: 500
    repeat: false
}
