import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// Auto-patch and overlap solving for the ADDRESS page (`address`). The dialog sits at the
// bottom of the window and leaves the map in sight: the map shows the plan as the options
// change, and OK sends it to the devices as a drag does. A new device list makes the plan
// stale, so the dialog closes.
Popup {
    id: dialog

    // True to solve the overlaps, false to auto-patch.
    property bool solving: false
    // The responder last selected on the map or in the device list, or -1 (the window follows
    // it from its start, before the dialog is first made).
    readonly property int selectedRoot: autoPatchSelection.selectedRoot
    property var plan: null
    // The auto-patch options, kept from one opening to the next; the controls that set them
    // are made only while the dialog shows.
    property int order: 0
    property int firstChannel: 1
    property int gap: 0
    property bool onlySelected: false

    readonly property var roots: converter.rdmdevices
    readonly property string selectedLabel: selectedRoot >= 0 && selectedRoot < roots.length
                                            && roots[selectedRoot]
                                            && roots[selectedRoot].subdevices.length > 0
                                            ? roots[selectedRoot].subdevices[0].devicelabel : ""

    width: Math.min(parent ? parent.width - 40 : 900, 900)
    height: content.implicitHeight + topPadding + bottomPadding
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 25 : 0
    modal: false
    dim: false
    padding: 12
    closePolicy: Popup.CloseOnEscape

    function openFor(solve) {
        solving = solve
        if (selectedRoot < 0)
            autoPatchSelection.selectedRoot = devicelist.announcedRoot
        // Opening plans; a dialog already open plans again for the other task.
        if (visible)
            refresh()
        else
            open()
    }

    function refresh() {
        if (!visible)
            return
        var chosen = onlySelected && selectedRoot >= 0 ? [selectedRoot] : []
        plan = solving ? converter.autopatch.previewSolveOverlaps()
                       : converter.autopatch.preview(order, firstChannel, gap, chosen)
        address.patchPreview = plan
    }

    function accept() {
        if (!plan || !plan.fits || plan.moved === 0)
            return
        // A plan made on addresses that have changed since is made again, not sent.
        if (!converter.autopatch.apply()) {
            refresh()
            return
        }
        address.refreshRootDevAddress()
        close()
    }

    function summary() {
        if (!plan)
            return ""
        if (!plan.fits)
            return qsTr("The devices do not fit: %1 channels are missing. Nothing will be sent.")
                   .arg(plan.missing)
        var text = qsTr("Devices that move: %1.").arg(plan.moved) + " "
                + qsTr("Overlapping channels: %1 now, %2 after.").arg(plan.overlapsnow)
                  .arg(plan.overlapsafter)
        if (plan.stuck > 0)
            text += " " + qsTr("Devices that find no free channels and stay: %1.").arg(plan.stuck)
        return text
    }

    onOpened: refresh()

    onClosed: {
        address.patchPreview = null
        plan = null
        converter.autopatch.discardPreview()
    }

    Connections {
        target: converter
        // The plan and the choice of the selected responder belong to the list that has gone.
        function onRdmdevicesChanged() {
            dialog.close()
            dialog.onlySelected = false
        }
    }

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.accent
    }

    Loader {
        id: content
        anchors.fill: parent
        active: dialog.visible
        sourceComponent: ColumnLayout {
            spacing: 10

            KvLabel {
                objectName: "autoPatchTitle"
                font.pointSize: 12
                text: dialog.solving ? qsTr("Solve overlaps") : qsTr("Auto-patch")
            }

            RowLayout {
                visible: !dialog.solving
                spacing: 20

                ColumnLayout {
                    KvLabel { text: qsTr("Order") }
                    KvComboBox {
                        objectName: "autoPatchOrder"
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 30
                        model: [qsTr("Discovery order"), qsTr("Current start address"),
                                qsTr("Device label"), qsTr("UID")]
                        currentIndex: dialog.order
                        onCurrentIndexChanged: {
                            dialog.order = currentIndex
                            dialog.refresh()
                        }
                    }
                }
                ColumnLayout {
                    KvLabel { text: qsTr("First channel") }
                    KvSpinBox {
                        objectName: "autoPatchFirst"
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 30
                        from: 1
                        to: 512
                        value: dialog.firstChannel
                        onValueChanged: {
                            dialog.firstChannel = value
                            dialog.refresh()
                        }
                    }
                }
                ColumnLayout {
                    KvLabel { text: qsTr("Free channels between devices") }
                    KvSpinBox {
                        objectName: "autoPatchGap"
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 30
                        from: 0
                        to: 511
                        value: dialog.gap
                        onValueChanged: {
                            dialog.gap = value
                            dialog.refresh()
                        }
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignBottom
                    KvCheckBox {
                        id: onlySelectedBox
                        objectName: "autoPatchOnlySelected"
                        checked: dialog.onlySelected
                        enabled: dialog.selectedLabel !== ""
                        onCheckedChanged: {
                            dialog.onlySelected = checked
                            dialog.refresh()
                        }
                    }
                    KvLabel {
                        Layout.maximumWidth: 260
                        elide: Text.ElideRight
                        enabled: onlySelectedBox.enabled
                        text: dialog.selectedLabel !== ""
                              ? qsTr("Only %1").arg(dialog.selectedLabel) : qsTr("Only the selected device")
                    }
                }
            }

            KvLabel {
                objectName: "autoPatchSummary"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: dialog.plan && !dialog.plan.fits ? Palette.overlap : Palette.text
                text: dialog.summary()
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10

                KvButton {
                    objectName: "autoPatchCancel"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 30
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                KvButton {
                    objectName: "autoPatchOk"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 30
                    text: qsTr("OK")
                    enabled: dialog.plan !== null && dialog.plan.fits && dialog.plan.moved > 0
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
