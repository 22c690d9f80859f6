import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"
import "qrc:/gui/dialogs"

ApplicationWindow {
    id: window
    objectName: "window"

    visible: true
    width: 1050
    height: 600
    minimumWidth: 1050
    minimumHeight: 600
    title: qsTr("ZT460")
    color: Palette.background

    // The drawer opens by itself on a window wider than the minimum.
    onWidthChanged: drawer.opened = width > minimumWidth

    // The interface must not go on sending when the window goes away.
    onClosing: dmxout.stopDMX()

    Connections {
        target: converter
        function onRdmdevicesChanged() { drawer.opened = true }
    }

    Connections {
        target: devicelist
        function onCurrentDeviceIndex(rootindex, subdeviceindex) {
            rdmwidget.setCurrentDevice(rootindex, subdeviceindex)
        }
    }

    header: KvMainMenu {
        id: mainMenu
        objectName: "mainMenu"
        enabled: !inputBlocker.enabled
    }

    Rectangle {
        anchors.fill: parent
        color: Palette.background
    }

    Rectangle {
        id: openrect
        objectName: "openrect"
        x: 0
        y: 1
        // Above the drawer, which slides over it while it opens or closes.
        z: 1
        width: 15
        height: parent.height - 1
        color: Palette.surface

        DropDownImage {
            id: drawerArrow
            objectName: "drawerArrow"
            width: 15
            height: 15
            anchors.centerIn: parent
            endrotation: 180
            checked: drawer.opened
            onReleased: {
                drawer.opened = !drawer.opened
                // The arrow set its own state; let it follow the drawer again.
                checked = Qt.binding(function() { return drawer.opened })
            }
        }
    }

    Rectangle {
        id: drawer
        objectName: "drawer"

        property bool opened: false

        y: 1
        width: 270
        height: parent.height - 1
        x: opened ? 15 : -(width + 10)
        color: Palette.background

        Behavior on x { NumberAnimation { duration: 200 } }

        DevicesList {
            id: devicelist
            objectName: "devicelist"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: drawerLine.left
            anchors.rightMargin: 1
        }

        Rectangle {
            id: drawerLine
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 2
            color: Palette.surface
        }
    }

    Rectangle {
        id: recTabBar
        objectName: "recTabBar"
        anchors.top: parent.top
        anchors.left: drawer.right
        anchors.leftMargin: drawer.opened ? 15 : 40
        anchors.right: parent.right
        height: refButton.height
        color: Palette.background

        TabBar {
            id: tabBar
            objectName: "tabBar"
            anchors.left: parent.left
            anchors.right: inforectangle.left
            height: parent.height
            currentIndex: swipeView.currentIndex

            background: Rectangle { color: Palette.background }

            KvTabButton {
                id: refButton
                objectName: "tabRDM"
                text: qsTr("RDM")
            }
            KvTabButton {
                id: addressTab
                objectName: "tabAddress"
                text: qsTr("ADDRESS")
                enabled: converter.connected
            }
            KvTabButton {
                id: dmxOutTab
                objectName: "tabDmxOut"
                text: qsTr("DMX OUT")
                enabled: converter.connected
            }
        }

        Item {
            id: inforectangle
            objectName: "inforectangle"

            // The widest line of the interface's texts with a margin on both sides, and what the
            // tabs need for their captions.
            readonly property real textWidth: 2 * lbldevicename.anchors.leftMargin
                + Math.max(lbldevicename.implicitWidth, labelsn.implicitWidth + labelfw.implicitWidth)
            readonly property real tabsWidth: tabBar.count * Math.max(refButton.implicitWidth,
                                                                      addressTab.implicitWidth,
                                                                      dmxOutTab.implicitWidth)

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            // At least 150, and as wide as the interface's texts while every tab keeps room for
            // its caption; only a longer text is cut short, and the tooltip shows it whole.
            width: Math.max(150, Math.min(textWidth, parent.width - tabsWidth))

            KvLabel {
                id: lbldevicename
                objectName: "lbldevicename"
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.right: parent.right
                anchors.rightMargin: anchors.leftMargin
                anchors.top: parent.top
                anchors.topMargin: 10
                // The interface's own texts stay inside the status area.
                elide: Text.ElideRight
                font.pointSize: 10
                font.capitalization: Font.AllUppercase
                color: converter.connected ? Palette.connected : Palette.disconnected
                text: converter.connected ? converter.devicename + " " + qsTr("CONNECTED")
                                          : qsTr("DISCONNECTED")
            }

            KvLabel {
                id: labelsn
                objectName: "labelsn"
                anchors.left: lbldevicename.left
                anchors.top: lbldevicename.bottom
                anchors.topMargin: 2
                font.pointSize: 8
                color: Palette.connected
                visible: converter.connected
                text: qsTr("SN: ") + converter.sn
            }

            KvLabel {
                id: labelfw
                objectName: "labelfw"
                anchors.left: labelsn.right
                anchors.right: lbldevicename.right
                anchors.top: labelsn.top
                elide: Text.ElideRight
                font.pointSize: 8
                color: Palette.connected
                visible: converter.connected
                text: qsTr(" FW: ") + converter.firmware
            }

            // The lines above may be cut short; the whole texts are one hover away.
            HoverHandler {
                id: statusHover
                enabled: converter.connected
            }

            KvToolTip {
                id: statusTip
                objectName: "statusTip"
                visible: statusHover.hovered && converter.connected
                delay: 500
                x: parent.width - width
                y: parent.height + 2
                text: qsTr("Interface: %1\nSerial number: %2\nFirmware: %3")
                      .arg(converter.devicename).arg(converter.sn).arg(converter.firmware)
            }
        }
    }

    SwipeView {
        id: swipeView
        objectName: "swipeView"
        anchors.top: recTabBar.bottom
        anchors.left: drawer.right
        anchors.leftMargin: drawer.opened ? 15 : 40
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        enabled: converter.connected && !converter.busy
        interactive: false
        spacing: 20
        clip: true
        currentIndex: tabBar.currentIndex

        // Output runs only while its page is shown.
        onCurrentIndexChanged: {
            if (currentIndex === 2)
                dmxout.startDMX()
            else
                dmxout.stopDMX()
        }

        Item {
            RDM {
                id: rdmwidget
                objectName: "rdmwidget"
                anchors.fill: parent
                anchors.leftMargin: 10
                enabled: !converter.busy
            }
        }

        Address {
            id: address
            objectName: "address"
            currentView: swipeView.currentIndex === 1
        }

        DMXout {
            id: dmxout
            objectName: "dmxout"
            enabled: !converter.busy
            currentView: swipeView.currentIndex === 2
        }
    }

    // Layers over the whole window, the menu bar included; the dialogs stay above them.
    Item {
        parent: window.contentItem.parent
        anchors.fill: parent
        z: 5

        // Sees every press while the device label is being typed, and passes it on.
        MouseArea {
            objectName: "labelEditWatcher"
            anchors.fill: parent
            enabled: rdmwidget.labelEditing
            acceptedButtons: Qt.AllButtons
            onPressed: {
                rdmwidget.pressedAt(mapToItem(null, mouse.x, mouse.y))
                mouse.accepted = false
            }
        }

        Rectangle {
            id: dimming
            objectName: "dimming"
            anchors.fill: parent
            color: Palette.sunken
            opacity: 0.7
            visible: recIndicatorBusy.visible || infodialog.visible || infowindow.visible
                     || setselected.visible
        }

        // No click reaches the window while the box shows that device work runs; once the work
        // ends, the box may still be fading out, but the window takes clicks again.
        MouseArea {
            id: inputBlocker
            objectName: "inputBlocker"
            anchors.fill: parent
            enabled: converter.busy && recIndicatorBusy.visible
            acceptedButtons: Qt.AllButtons
            hoverEnabled: enabled
            onWheel: wheel.accepted = true
        }

        Rectangle {
            id: recIndicatorBusy
            objectName: "recIndicatorBusy"
            width: 200
            height: 120
            radius: 4
            anchors.centerIn: parent
            z: 10
            color: Palette.surface
            opacity: converter.busy ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: 300 } }

            KvBusyIndicator {
                anchors.top: parent.top
                anchors.topMargin: 10
                anchors.bottom: busyLabel.top
                anchors.horizontalCenter: parent.horizontalCenter
                running: true
            }

            // What the link is doing, when it says. One size for every message, so that the
            // text does not jump as the count goes on; a long one takes a second line.
            KvLabel {
                id: busyLabel
                objectName: "busyLabel"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pointSize: 12
                text: converter.busyinfo !== "" ? converter.busyinfo : qsTr("PLEASE WAIT")
            }
        }

        Rectangle {
            id: infowindow
            objectName: "infowindow"
            width: 200
            height: 130
            radius: 5
            anchors.centerIn: parent
            z: 15
            color: Palette.surface
            opacity: converter.showinfo ? 1 : 0
            visible: opacity !== 0

            Behavior on opacity { NumberAnimation { duration: 400 } }

            KvLabel {
                objectName: "infoText"
                anchors.fill: parent
                anchors.margins: 5
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // A file name has no space to break at: it breaks where the line ends, and a
                // long one makes the text smaller, never smaller than can be read.
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPointSize: 8
                font.pointSize: 14
                text: converter.currentinfo
            }
        }
    }

    // The dialogs are made when first opened (WindowDialog) and keep their ids here.
    WindowDialog {
        id: infodialog
        name: "infodialog"
        source: "qrc:/gui/dialogs/InfoDialog.qml"
        owner: window
        settings: ({ width: 550, height: 450 })
    }

    WindowDialog {
        id: copydialog
        name: "copydialog"
        source: "qrc:/gui/dialogs/CopyDialog.qml"
        owner: window
        settings: ({
            width: 550,
            height: Qt.binding(function() { return window.height > 600 ? window.height / 1.33 : 450 })
        })
    }

    WindowDialog {
        id: setselected
        name: "setselected"
        source: "qrc:/gui/dialogs/SetSelectedDialog.qml"
        owner: window
    }

    // What the auto-patch dialog offers to patch alone, followed before it is first opened.
    AutoPatchSelection {
        id: autoPatchSelection
    }

    WindowDialog {
        id: autopatchdialog
        name: "autopatchdialog"
        source: "qrc:/gui/dialogs/AutoPatchDialog.qml"
        owner: window
    }

    WindowDialog {
        id: rdmLogDialog
        name: "rdmLogDialog"
        source: "qrc:/gui/dialogs/RdmLogDialog.qml"
        owner: window
        settings: ({
            width: Qt.binding(function() { return window.width - 50 }),
            height: Qt.binding(function() { return window.height - 50 })
        })
    }

    WindowDialog {
        id: licenseDialog
        name: "licenseDialog"
        source: "qrc:/gui/licenses/LicenseFile.qml"
        owner: window
        settings: ({
            width: Qt.binding(function() { return window.width - 50 }),
            height: Qt.binding(function() { return window.height - 50 })
        })
    }
}
