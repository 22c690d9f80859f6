import QtQuick 2.15
import QtQuick.Controls 2.15

// Sets the level of a range of channels; the window dims itself behind it.
Dialog {
    id: setselected

    signal dialogOpend()
    signal dialogClosed()

    width: 190
    height: 550
    modal: true
    dim: false

    onVisibleChanged: visible ? dialogOpend() : dialogClosed()

    background: Rectangle {
        color: "#282828"
        border.width: 1
        border.color: "#323232"
    }
}
