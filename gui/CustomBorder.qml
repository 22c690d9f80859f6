import QtQuick 2.15
import "qrc:/gui/style"

// A frame around the parent: a rectangle in the border colour behind it, larger by the border
// widths, so that only the edges show past the parent's own fill.
Rectangle {
    property bool commonBorder: true
    property int commonBorderWidth: 1
    property int lBorderwidth: 1
    property int rBorderwidth: 1
    property int tBorderwidth: 1
    property int bBorderwidth: 1
    property string borderColor: Palette.borderDefault

    z: -1
    color: borderColor

    anchors {
        left: parent.left
        right: parent.right
        top: parent.top
        bottom: parent.bottom

        topMargin: commonBorder ? -commonBorderWidth : -tBorderwidth
        bottomMargin: commonBorder ? -commonBorderWidth : -bBorderwidth
        leftMargin: commonBorder ? -commonBorderWidth : -lBorderwidth
        rightMargin: commonBorder ? -commonBorderWidth : -rBorderwidth
    }
}
