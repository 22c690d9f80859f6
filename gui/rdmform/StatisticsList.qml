import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style/kv_components"

// STATISTIC: the counters and states among the device's parameters, read-only.
ListView {
    id: list

    // Rows that show; the others stand 0 high.
    readonly property int shownCount: {
        var parameters = model && model.length !== undefined ? model : []
        var count = 0
        for (var i = 0; i < parameters.length; ++i) {
            if (parameters[i].isStatistic)
                ++count
        }
        return count
    }

    readonly property int rowGap: 10

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // The gap between rows is part of the row: a view's own spacing would stand around the
    // hidden rows too.
    delegate: Item {
        width: list.width - 45
        height: row.shown ? row.height + list.rowGap : 0

        StatisticRow {
            id: row
            width: parent.width
            parameter: modelData
            parindex: index
            shown: modelData.isStatistic
        }
    }

    KvLabel {
        objectName: "statisticsEmpty"
        anchors.centerIn: parent
        visible: list.shownCount === 0
        text: qsTr("NO STATISTICS TO DISPLAY")
    }
}
