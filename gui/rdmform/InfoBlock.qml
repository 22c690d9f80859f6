import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// The device form's information block: what the device reports on the left, the settings the
// user can change on the right. Texts come from the responder and are shown as plain text.
Item {
    id: block

    property alias devicemodel: valueDeviceModel.text
    property alias productcategory: valueProductCategory.text
    property alias manufacturer: valueManufacturer.text
    property alias softwareversion: valueSoftwareVersion.text
    property alias rdmversion: valueRdmVersion.text
    property alias footprint: valueFootprint.text
    // The start address box shown: the sub-device's own, or the root device's.
    property bool subdeviceShown: false

    property alias personalityModel: personalityModel
    property alias tFDevicelabel: tFDevicelabel
    property alias cBPersonality: cBPersonality
    property alias sbStartAddress: sbStartAddress
    property alias sbStartAddressRoot: sbStartAddressRoot

    readonly property real rowHeight: 30
    // The least height that shows the left grid above the free room at the bottom; a long
    // product category makes it grow.
    readonly property real neededHeight: leftGrid.height + 25

    // Enter in the label field. The field's own signals cannot tell Enter from leaving the
    // field in time: it reports the end of editing before it reports Enter.
    signal labelEntered()

    clip: true

    ListModel { id: personalityModel }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 20
        color: Palette.background
    }

    Item {
        id: leftArea
        x: 0
        width: block.width / 2
        height: Math.min(250, block.height)
        clip: true

        Grid {
            id: leftGrid
            columns: 2
            rowSpacing: 15
            columnSpacing: 10

            readonly property real captionWidth: 170
            readonly property real valueWidth: Math.max(0, leftArea.width - captionWidth - columnSpacing)

            Caption {
                width: leftGrid.captionWidth
                text: qsTranslate("RDMForm", "Device model ID:")
                tip: qsTranslate("RDMForm", "Device model ID")
            }
            KvLabel {
                id: valueDeviceModel
                objectName: "valueDeviceModel"
                width: leftGrid.valueWidth
                elide: Text.ElideRight
            }

            Caption {
                width: leftGrid.captionWidth
                text: qsTranslate("RDMForm", "Product category:")
                tip: qsTranslate("RDMForm", "Product category")
            }
            // The program's own words, some of them long: they take more lines rather than
            // being cut.
            KvLabel {
                id: valueProductCategory
                objectName: "valueProductCategory"
                width: leftGrid.valueWidth
                wrapMode: Text.WordWrap
            }

            Caption {
                width: leftGrid.captionWidth
                text: qsTranslate("RDMForm", "Manufacturer:")
                tip: qsTranslate("RDMForm", "Manufacturer")
            }
            KvLabel {
                id: valueManufacturer
                objectName: "valueManufacturer"
                width: leftGrid.valueWidth
                elide: Text.ElideRight
            }

            Caption {
                width: leftGrid.captionWidth
                text: qsTranslate("RDMForm", "Software version:")
                tip: qsTranslate("RDMForm", "Software version")
            }
            KvLabel {
                id: valueSoftwareVersion
                objectName: "valueSoftwareVersion"
                width: leftGrid.valueWidth
                elide: Text.ElideRight
            }

            Caption {
                width: leftGrid.captionWidth
                text: qsTranslate("RDMForm", "RDM protocol version:")
                tip: qsTranslate("RDMForm", "RDM protocol version")
            }
            KvLabel {
                id: valueRdmVersion
                objectName: "valueRdmVersion"
                width: leftGrid.valueWidth
                elide: Text.ElideRight
            }
        }
    }

    Item {
        id: rightArea
        anchors.right: parent.right
        anchors.rightMargin: 20
        width: block.width * 0.4
        height: Math.min(250, block.height)
        clip: true

        Grid {
            id: rightGrid
            columns: 2
            rowSpacing: 15
            columnSpacing: 10
            verticalItemAlignment: Grid.AlignVCenter

            readonly property real captionWidth: rightArea.width * 0.45
            readonly property real controlWidth: Math.max(0, rightArea.width - captionWidth - columnSpacing)

            Caption {
                width: rightGrid.captionWidth
                height: block.rowHeight
                text: qsTranslate("RDMForm", "Device label:")
                tip: qsTranslate("RDMForm", "Device label")
            }
            KvTextField {
                id: tFDevicelabel
                objectName: "tFDevicelabel"
                width: rightGrid.controlWidth
                height: block.rowHeight
                topPadding: 0
                bottomPadding: 0
                Keys.onReturnPressed: block.labelEntered()
                Keys.onEnterPressed: block.labelEntered()
            }

            Caption {
                width: rightGrid.captionWidth
                height: block.rowHeight
                text: qsTranslate("RDMForm", "Personality:")
                tip: qsTranslate("RDMForm", "Personality")
            }
            KvComboBox {
                id: cBPersonality
                objectName: "cBPersonality"
                width: rightGrid.controlWidth
                height: block.rowHeight
                model: personalityModel
                textRole: "description"
            }

            Caption {
                width: rightGrid.captionWidth
                height: 25
                text: qsTranslate("RDMForm", "Footprint:")
                tip: qsTranslate("RDMForm", "Footprint")
            }
            KvLabel {
                id: valueFootprint
                objectName: "valueFootprint"
                width: rightGrid.controlWidth
                height: 25
                enabled: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Caption {
                width: rightGrid.captionWidth
                height: block.rowHeight
                text: qsTranslate("RDMForm", "Start address:")
                tip: qsTranslate("RDMForm", "Start address")
            }
            Item {
                width: rightGrid.controlWidth
                height: block.rowHeight

                KvSpinBox {
                    id: sbStartAddress
                    objectName: "sbStartAddress"
                    anchors.fill: parent
                    topPadding: 0
                    bottomPadding: 0
                    visible: block.subdeviceShown
                    wheelEnabled: true
                    from: 1
                    to: 1
                    value: 1
                }

                KvSpinBox {
                    id: sbStartAddressRoot
                    objectName: "sbStartAddressRoot"
                    anchors.fill: parent
                    topPadding: 0
                    bottomPadding: 0
                    visible: !block.subdeviceShown
                    wheelEnabled: true
                    from: 1
                    to: 1
                    value: 1
                }
            }
        }
    }
}
