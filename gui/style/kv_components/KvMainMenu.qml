import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

// The window's menu bar. Each button remembers whether its menu counts as open
// (itemsVisible), because a press outside a menu closes it before the button sees the click:
// the flag, not the menu's visibility, decides whether a click opens or closes.
ToolBar {
    id: bar

    signal refreshData()
    signal closeTabs()
    signal refreshParameters()

    function openOrClose(button, menu, others) {
        if (button.itemsVisible) {
            menu.close()
            area.visible = false
        } else {
            menu.open()
            area.visible = true
            for (var i = 0; i < others.length; ++i)
                others[i].itemsVisible = false
        }
        button.itemsVisible = !button.itemsVisible
    }

    function menuDone() {
        btnRDM.itemsVisible = false
        btnLanguage.itemsVisible = false
        btnAbout.itemsVisible = false
        area.visible = false
    }

    // Escape closes a menu the way a click elsewhere does. The menus leave the key to the bar,
    // which has the flags to clear and the click catcher to hide.
    function dismissMenus() {
        var menus = [menuRDM, menuZT460, menuLanguage, menuAbout]
        for (var i = 0; i < menus.length; ++i)
            menus[i].close()
        menuDone()
    }

    // A menu keeps its width unless one of its entries needs more, as some translations do.
    function fittingWidth(menu, width) {
        for (var i = 0; i < menu.count; ++i)
            width = Math.max(width, menu.itemAt(i).implicitWidth + menu.leftPadding + menu.rightPadding)
        return width
    }

    function restartNotice() {
        converter.showInfo(qsTr("You have to restart the application so that this change takes effect."), 4000)
    }

    background: Rectangle {
        implicitHeight: 35
        color: Palette.surface
    }

    padding: 0

    // Catches the click that dismisses an open menu elsewhere in the window.
    MouseArea {
        id: area
        objectName: "menuClickCatcher"
        parent: ApplicationWindow.contentItem
        anchors.fill: parent
        z: 100
        visible: false
        onClicked: bar.menuDone()
    }

    // Dialogs built when first asked for, from their own documents, and kept by objectName:
    // the save dialog's folder view and its reading thread cost memory only once somebody
    // saves a rig.
    property var dialogs: ({})

    function openDialog(url, name) {
        if (!dialogs[name]) {
            const component = Qt.createComponent(url)
            dialogs[name] = component.createObject(bar, { objectName: name })
        }
        dialogs[name].open()
    }

    // The ADDRESS page shows the plan while the dialog is open.
    function openAutoPatch(solve) {
        tabBar.currentIndex = 1
        autopatchdialog.make().openFor(solve)
        menuDone()
    }

    Shortcut {
        sequence: StandardKey.Cancel
        enabled: area.visible
        onActivated: bar.dismissMenus()
    }

    Row {
        height: bar.height

        KvToolButton {
            id: btnRDM
            objectName: "btnRDM"
            property bool itemsVisible: false
            height: parent.height
            text: qsTr("RDM")
            enabled: converter.connected
            onClicked: bar.openOrClose(btnRDM, menuRDM, [btnLanguage, btnAbout])

            Connections {
                target: devicelist
                function onReadyForRefresh(ready) { rdmRefreshParam.enabled = ready }
            }

            KvMenu {
                id: menuRDM
                objectName: "menuRDM"
                closePolicy: Popup.CloseOnPressOutside
                y: btnRDM.height
                width: bar.fittingWidth(menuRDM, 170)

                KvMenuItem {
                    objectName: "menuAddDiscovery"
                    text: qsTr("Add discovery")
                    onTriggered: {
                        converter.discoverDevices(0)
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuDiscovery"
                    text: qsTr("Discovery")
                    onTriggered: {
                        dmxout.stopDMX()
                        bar.refreshData()
                        bar.closeTabs()
                        converter.discoverDevices(1)
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuDiscoveryWithData"
                    text: qsTr("Discovery with data")
                    onTriggered: {
                        dmxout.stopDMX()
                        bar.refreshData()
                        bar.closeTabs()
                        converter.discoverDevices(2)
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    id: rdmRefreshParam
                    objectName: "rdmRefreshParam"
                    text: qsTr("Refresh parameters")
                    enabled: false
                    onTriggered: {
                        dmxout.stopDMX()
                        bar.refreshParameters()
                        bar.closeTabs()
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuRdmLog"
                    text: qsTr("RDM log")
                    onTriggered: {
                        rdmLogDialog.open()
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuSaveRig"
                    text: qsTr("Save rig as…")
                    enabled: converter.rdmdevices.length > 0
                    onTriggered: {
                        bar.openDialog("qrc:/gui/dialogs/SaveRigDialog.qml", "saveRigDialog")
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuCheckInterface"
                    text: qsTr("Check interface…")
                    enabled: converter.connected && !converter.busy
                    onTriggered: {
                        dmxout.stopDMX()
                        bar.closeTabs()
                        bar.openDialog("qrc:/gui/dialogs/InterfaceCheckDialog.qml",
                                       "interfaceCheckDialog")
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuAutoPatch"
                    text: qsTr("Auto-patch…")
                    enabled: converter.rdmdevices.length > 0 && !converter.busy
                    onTriggered: bar.openAutoPatch(false)
                }
                KvMenuItem {
                    objectName: "menuSolveOverlaps"
                    text: qsTr("Solve overlaps…")
                    enabled: converter.rdmdevices.length > 0 && !converter.busy
                    onTriggered: bar.openAutoPatch(true)
                }
                KvMenuItem {
                    objectName: "menuUndoAutoPatch"
                    text: qsTr("Undo auto-patch")
                    enabled: converter.autopatch.canundo && !converter.busy
                    onTriggered: {
                        converter.autopatch.undo()
                        address.refreshRootDevAddress()
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuSavePatchSheet"
                    text: qsTr("Save patch sheet…")
                    enabled: converter.rdmdevices.length > 0
                    onTriggered: {
                        bar.openDialog("qrc:/gui/dialogs/PatchSheetDialog.qml", "patchSheetDialog")
                        bar.menuDone()
                    }
                }
            }
        }

        KvToolButton {
            id: btnZT460
            objectName: "btnZT460"
            property bool itemsVisible: false
            height: parent.height
            text: qsTr("ZT460")
            // Firmware update is not offered: the button stays disabled.
            enabled: false
            onClicked: bar.openOrClose(btnZT460, menuZT460, [btnRDM, btnLanguage, btnAbout])

            KvMenu {
                id: menuZT460
                objectName: "menuZT460"
                closePolicy: Popup.CloseOnPressOutside
                y: btnZT460.height
                width: bar.fittingWidth(menuZT460, 150)

                KvMenuItem {
                    text: qsTr("Update FW ZT460")
                    onTriggered: bar.menuDone()
                }
            }
        }

        KvToolButton {
            id: btnLanguage
            objectName: "btnLanguage"
            property bool itemsVisible: false
            height: parent.height
            text: qsTr("Language")
            onClicked: bar.openOrClose(btnLanguage, menuLanguage, [btnRDM, btnAbout])

            KvMenu {
                id: menuLanguage
                objectName: "menuLanguage"
                closePolicy: Popup.CloseOnPressOutside
                y: btnLanguage.height
                width: bar.fittingWidth(menuLanguage, 80)

                KvMenuItem {
                    objectName: "menuEnglish"
                    text: qsTr("English")
                    onTriggered: {
                        utils.setLanguage(0)
                        bar.restartNotice()
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuPolish"
                    text: qsTr("Polish")
                    onTriggered: {
                        utils.setLanguage(1)
                        bar.restartNotice()
                        bar.menuDone()
                    }
                }
            }
        }

        KvToolButton {
            id: btnAbout
            objectName: "btnAbout"
            property bool itemsVisible: false
            height: parent.height
            text: qsTr("About")
            onClicked: bar.openOrClose(btnAbout, menuAbout, [btnRDM, btnLanguage])

            KvMenu {
                id: menuAbout
                objectName: "menuAbout"
                closePolicy: Popup.CloseOnPressOutside
                y: btnAbout.height
                width: bar.fittingWidth(menuAbout, 160)

                KvMenuItem {
                    objectName: "menuManual"
                    text: qsTr("Manual")
                    onTriggered: {
                        const problem = utils.openManual()
                        if (problem !== "")
                            converter.showInfo(problem, 4000)
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuLicense"
                    text: qsTr("Software License")
                    onTriggered: {
                        licenseDialog.open()
                        bar.menuDone()
                    }
                }
                KvMenuItem {
                    objectName: "menuInfo"
                    text: qsTr("Info")
                    onTriggered: {
                        infodialog.open()
                        bar.menuDone()
                    }
                }
            }
        }
    }
}
