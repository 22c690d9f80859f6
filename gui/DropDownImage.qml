import QtQuick 2.15

// The arrow of a collapsible section: toggles on release, then tells its users.
Image {
    id: image

    property bool checked: false
    property real endrotation: 90

    signal released()

    source: "image://images/expand"
    sourceSize: Qt.size(width, height)
    rotation: checked ? endrotation : 0

    Behavior on rotation { NumberAnimation { duration: 200 } }

    onSourceChanged: sourceSwap.restart()

    SequentialAnimation {
        id: sourceSwap
        NumberAnimation { target: image; property: "scale"; to: 0; duration: 200 }
        NumberAnimation { target: image; property: "scale"; to: 1; duration: 200 }
    }

    MouseArea {
        anchors.fill: parent
        onReleased: {
            image.checked = !image.checked
            image.released()
        }
    }
}
