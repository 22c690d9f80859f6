import QtQuick 2.15
import QtQuick.Controls 2.15

Flickable {
    id: flick

    property color scrollColor: Palette.scrollBar
    property bool verticalScrollBarVisible: true
    property bool horizontalScrollBarVisible: true

    clip: true

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AlwaysOn
        padding: 2
        snapMode: ScrollBar.NoSnap
        visible: flick.verticalScrollBarVisible

        contentItem: Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            color: flick.scrollColor
            opacity: Qt.colorEqual(color, Palette.text) ? 1 : 0.65
        }
    }

    ScrollBar.horizontal: ScrollBar {
        policy: ScrollBar.AlwaysOn
        padding: 2
        snapMode: ScrollBar.NoSnap
        visible: flick.horizontalScrollBarVisible

        contentItem: Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            color: Palette.text
            opacity: Qt.colorEqual(color, Palette.text) ? 1 : 0.65
        }
    }
}
