import QtQuick 2.15
import "qrc:/gui/style"
import "qrc:/gui/style/kv_components"

// The log's filters: device, parameter, outcome and a search in the rows' text. The choices
// are the devices and parameters the log holds; a chosen one stays offered until changed.
Row {
    id: filters

    property var log: converter.rdmlog

    // Rebuilds the choices from what the log holds and shows the filters it has.
    function refresh() {
        deviceFilter.model = withCurrent([{ value: "", text: qsTr("All devices") }]
                                         .concat(log.deviceChoices()), log.deviceFilter, log.deviceFilter)
        deviceFilter.currentIndex = indexOf(deviceFilter.model, log.deviceFilter)
        parameterFilter.model = withCurrent([{ value: -1, text: qsTr("All parameters") }]
                                            .concat(log.parameterChoices()), log.parameterFilter,
                                            "0x" + ("000" + log.parameterFilter.toString(16)).slice(-4))
        parameterFilter.currentIndex = indexOf(parameterFilter.model, log.parameterFilter)
        outcomeFilter.currentIndex = log.outcomeFilter
        if (search.text !== log.searchText)
            search.text = log.searchText
    }

    function indexOf(choices, value) {
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].value === value)
                return i
        }
        return 0
    }

    function withCurrent(choices, value, text) {
        return indexOf(choices, value) === 0 && choices[0].value !== value
               ? choices.concat([{ value: value, text: text }]) : choices
    }

    spacing: 10
    height: 30

    Connections {
        target: filters.log
        function onFilterChanged() { filters.refresh() }
    }

    KvComboBox {
        id: deviceFilter
        objectName: "logDeviceFilter"
        width: Math.min(260, filters.width * 0.25)
        height: parent.height
        textRole: "text"
        onPressedChanged: if (pressed) filters.refresh()
        onActivated: filters.log.deviceFilter = model[index].value
    }

    KvComboBox {
        id: parameterFilter
        objectName: "logParameterFilter"
        width: Math.min(260, filters.width * 0.25)
        height: parent.height
        textRole: "text"
        onPressedChanged: if (pressed) filters.refresh()
        onActivated: filters.log.parameterFilter = model[index].value
    }

    KvComboBox {
        id: outcomeFilter
        objectName: "logOutcomeFilter"
        width: Math.min(200, filters.width * 0.2)
        height: parent.height
        model: [qsTr("All outcomes"), qsTr("Failed only"), qsTr("Answered"), qsTr("SET handed over")]
        onActivated: filters.log.outcomeFilter = index
    }

    KvTextField {
        id: search
        objectName: "logSearch"
        width: filters.width - deviceFilter.width - parameterFilter.width - outcomeFilter.width
               - 3 * filters.spacing
        height: parent.height
        horizontalAlignment: TextInput.AlignLeft
        placeholderText: qsTr("Search")
        placeholderTextColor: Palette.placeholderText
        onTextEdited: filters.log.searchText = text
    }
}
