import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    property alias imgSource: image.source

    width: 20
    height: 20
    padding: 0
    anchors.left: parent.left
    anchors.leftMargin: 3
    anchors.verticalCenter: parent.verticalCenter

    scale: pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 50 } }

    contentItem: Image {
        id: image
        sourceSize: Qt.size(control.width, control.height)
        fillMode: Image.PreserveAspectFit
    }

    background: Item { }
}
