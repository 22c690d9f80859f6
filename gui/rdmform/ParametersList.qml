import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style/kv_components"

// The ADVANCED RDM PARAMETERS section's list: the device's settings.
// The form gives it its model and itself as `form`.
ListView {
    id: list

    property var form: null

    function isShown(entry) { return entry ? (!entry.isStatistic && !entry.isParameterToHide) : false }

    // Entries that the list shows; the others keep a row of no height.
    readonly property int shownCount: {
        var entries = model && model.length !== undefined ? model : []
        var n = 0
        for (var i = 0; i < entries.length; ++i) {
            if (isShown(entries[i]))
                ++n
        }
        return n
    }

    spacing: 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: KvLabel {
        width: list.width
        height: list.isShown(modelData) ? 30 : 0
        visible: list.isShown(modelData)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: modelData ? modelData.description : ""
    }

    KvLabel {
        anchors.centerIn: parent
        visible: list.shownCount === 0
        text: qsTranslate("RDMForm", "NO PARAMETERS TO DISPLAY")
    }
}
