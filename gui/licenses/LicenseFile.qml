import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// The program's licence text, read afresh from the resources each time it is shown.
Dialog {
    id: licenseDialog

    anchors.centerIn: Overlay.overlay
    modal: true
    Overlay.modal: Rectangle { color: Palette.modalShade }

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint

        // Clicks on the text do nothing else.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
        }
    }

    // Made while the dialog shows, and with it the text.
    contentItem: Loader {
        active: licenseDialog.visible
        sourceComponent: Item {
            Rectangle {
                id: panel
                anchors.fill: parent
                anchors.margins: 20
                color: Palette.background

                Rectangle {
                    anchors.fill: parent
                    color: Palette.textBright
                    opacity: 0.1
                }

                KvFlickable {
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: txtTermOfService.height
                    horizontalScrollBarVisible: false

                    KvText {
                        id: txtTermOfService
                        objectName: "txtTermOfService"
                        width: panel.width
                        wrapMode: Text.WordWrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 25
                        topPadding: 20
                        leftPadding: 40
                        rightPadding: 40

                        Component.onCompleted: licenseProvider.loadLicenseFileContent(txtTermOfService)
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: 50

        KvButton {
            objectName: "licenseOk"
            width: 80
            anchors.centerIn: parent
            text: qsTr("OK")
            onClicked: licenseDialog.close()
        }
    }
}
