import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// The STATUS section's list: the status messages the responder reported, each with the unit it
// concerns, its type and its text. The form gives it the root entry's messages as its model.
ListView {
    id: list

    spacing: 6
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: Item {
        objectName: "statusMessage" + index
        width: list.width
        height: 24

        KvLabel {
            id: unitText
            objectName: "statusUnit"
            width: 160
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            color: Palette.textDim
            text: !modelData ? ""
                  : modelData.subdevice === 0 ? qsTr("Root device")
                                              : qsTr("Sub-device %1").arg(modelData.subdevice)
        }

        KvLabel {
            id: typeText
            objectName: "statusType"
            anchors.left: unitText.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            elide: Text.ElideRight
            color: modelData && modelData.alert ? Palette.alert : Palette.text
            text: modelData ? utils.statusTypeText(modelData) : ""
        }

        KvLabel {
            objectName: "statusText"
            anchors.left: typeText.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: modelData ? utils.statusText(modelData) : ""
        }
    }
}
