import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style/kv_components"

// STATISTIC: the counters and states among the device's parameters, read-only.
ListView {
    id: list

    // The device form the list is part of.
    property var form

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

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    spacing: 10
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: StatisticRow {
        width: list.width - 45
        parameter: modelData
        parindex: index
        shown: modelData.isStatistic
    }

    KvLabel {
        objectName: "statisticsEmpty"
        anchors.centerIn: parent
        visible: list.shownCount === 0
        text: qsTr("NO STATISTICS TO DISPLAY")
    }
}
