import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// About this program: its version and where to read more.
Dialog {
    id: infodialog

    anchors.centerIn: Overlay.overlay
    modal: true
    dim: false

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    header: Image {
        source: "image://images/logo"
        fillMode: Image.PreserveAspectFit
        height: 110
        sourceSize.height: height
    }

    footer: Item {
        implicitHeight: 50

        KvButton {
            objectName: "infoOk"
            width: 80
            anchors.centerIn: parent
            text: qsTr("OK")
            onClicked: infodialog.close()
        }
    }

    // Made while the dialog shows; the dialog itself stays once opened.
    contentItem: Loader {
        active: infodialog.visible
        sourceComponent: Item {
            GridLayout {
                anchors.centerIn: parent
                columns: 2
                columnSpacing: 40
                rowSpacing: 20

                KvLabel {
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    font.pointSize: 12
                    text: qsTr("Software version:")
                }
                KvLabel {
                    objectName: "infoVersion"
                    font.pointSize: 12
                    text: Qt.application.version
                }

                KvLabel {
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    font.pointSize: 12
                    text: qsTr("Manufacturer:")
                }
                KvLabel {
                    font.pointSize: 12
                    text: qsTr("ZT460 tool\nConfiguration and test tool\nfor the ZT460 DMX512 / RDM interface")
                }

                KvLabel {
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    font.pointSize: 12
                    text: qsTr("Contact:")
                }
                KvLabel {
                    objectName: "infoContact"
                    font.pointSize: 12
                    textFormat: Text.RichText
                    text: qsTr("How to build, run and test it,<br>and where to report a problem:<br>see its <b>README.md</b> file.")
                }
            }
        }
    }
}
