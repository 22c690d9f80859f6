import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// Chooses the parameters of the selected device whose values are copied.
Dialog {
    id: copydialog

    // The device the device list announced last, when one was since the last discovery.
    readonly property int rootdeviceindex: devicelist.announcedRoot
    readonly property int subdeviceindex: devicelist.announcedSubdevice
    readonly property bool deviceSelected: !devicelist.afterRefresh
    property bool emptySelected: true
    property int itemCount: 0
    // The Copy button closed the dialog; any other way out drops what was checked.
    property bool confirmed: false
    // The parameters the list offers, taken when the dialog opens.
    property var parameters: []

    signal valuesCopied()
    // The copy buffer was emptied: a new choice was started, or the choice was dropped.
    signal valuesDropped()

    // Counters, hidden parameters and commands are not settings to copy; nor is what cannot
    // be read back (SET only, RDM command class 1), whose paste would be an action.
    function copyable(parameter) {
        return !(parameter.isStatistic || parameter.isParameterToHide || parameter.isResetDevice
                 || parameter.isButton || parameter.commandclass === 1
                 || parameter.description === "CMD")
    }

    function dropValues() {
        utils.clearParamToCopy()
        emptySelected = true
        valuesDropped()
    }

    // The parameters of the selected device, or none when it is gone.
    function selectedParameters() {
        var roots = converter.rdmdevices
        if (rootdeviceindex < 0 || rootdeviceindex >= roots.length)
            return []
        var units = roots[rootdeviceindex].subdevices
        if (subdeviceindex < 0 || subdeviceindex >= units.length)
            return []
        return units[subdeviceindex].parameters
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    Overlay.modal: Rectangle { color: Palette.modalShade }
    padding: 0
    topPadding: 0
    bottomPadding: 0

    // The boxes start unchecked, and so does the buffer.
    onAboutToShow: {
        confirmed = false
        dropValues()
        parameters = []
        itemCount = 0
        if (!deviceSelected)
            return
        var offered = selectedParameters()
        var shown = 0
        for (var i = 0; i < offered.length; ++i) {
            if (copyable(offered[i]))
                ++shown
        }
        parameters = offered
        itemCount = shown
    }

    onClosed: if (!confirmed) dropValues()

    background: Rectangle {
        color: Palette.background
        border.width: 1
        border.color: Palette.frameFaint
    }

    // Made while the dialog shows; the dialog itself stays once opened.
    Loader {
        anchors.fill: parent
        active: copydialog.visible
        sourceComponent: Item {
            Rectangle {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1
                height: 30
                color: Palette.surface

                KvLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    text: qsTr("Select parameters to copy:")
                }
            }

            ListView {
                id: parameterList
                objectName: "copyList"
                anchors.fill: parent
                anchors.topMargin: 30
                anchors.bottomMargin: 30
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                clip: true
                model: copydialog.parameters
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                // The gap between rows is part of the row: a view's own spacing would stand around the
                // rows left out too.
                delegate: Item {
                    width: parameterList.width
                    height: row.shown ? row.height + 5 : 0

                    CopyRow {
                        id: row
                        width: parent.width
                        parameter: modelData
                        parindex: index
                        shown: copyable(modelData)
                        onSelectionChanged: copydialog.emptySelected = utils.emptyParamToCopy()
                    }
                }
            }

            KvLabel {
                objectName: "copyEmptyText"
                anchors.centerIn: parent
                visible: copydialog.itemCount === 0
                text: qsTr("NO PARAMETERS TO COPY")
            }

            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5

                KvButton {
                    objectName: "copyButton"
                    width: 80
                    height: 26
                    // The caption needs the whole height of the low button.
                    verticalPadding: 0
                    enabled: copydialog.itemCount > 0 && !copydialog.emptySelected
                    text: qsTr("Copy")
                    onClicked: {
                        copydialog.itemCount = 0
                        copydialog.confirmed = true
                        copydialog.valuesCopied()
                        copydialog.close()
                    }
                }

                KvButton {
                    objectName: "cancelButton"
                    width: 80
                    height: 26
                    // The caption needs the whole height of the low button.
                    verticalPadding: 0
                    text: qsTr("Cancel")
                    onClicked: {
                        copydialog.itemCount = 0
                        copydialog.close()
                    }
                }
            }
        }
    }
}
