import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style/kv_components"

// ADVANCED RDM PARAMETERS: an editor row for every parameter that is neither a statistic nor
// hidden.
ListView {
    id: list

    // The device form the list is part of.
    property var form

    function shows(parameter) {
        return !parameter.isStatistic && !parameter.isParameterToHide
    }

    // Rows that show; the others stand 0 high.
    readonly property int shownCount: {
        var parameters = model && model.length !== undefined ? model : []
        var count = 0
        for (var i = 0; i < parameters.length; ++i) {
            if (shows(parameters[i]))
                ++count
        }
        return count
    }

    readonly property int rowGap: 10

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // The gap between rows is part of the row: a view's own spacing would stand around the
    // hidden rows too. A statistic or a hidden parameter stands 0 high and makes no row.
    delegate: Item {
        width: list.width - 50
        height: row.item ? row.item.height + list.rowGap : 0

        Loader {
            id: row
            width: parent.width
            active: list.shows(modelData)
            sourceComponent: ParameterRow {
                form: list.form
                parameter: modelData
                parindex: index
            }
        }
    }

    KvLabel {
        objectName: "parametersEmpty"
        anchors.centerIn: parent
        visible: list.shownCount === 0
        text: qsTr("NO PARAMETERS TO DISPLAY")
    }
}
