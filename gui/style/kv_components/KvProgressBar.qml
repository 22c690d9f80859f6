import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

// Gauge of one sensor: from/to are its range limits and value its present reading; the bands
// mark what lies outside the sensor's normal range.
ProgressBar {
    id: control

    // The DeviceSensor the gauge is placed for (normal limits and unit prefix).
    property QtObject sensor: null

    readonly property int prefix: sensor ? sensor.unitprefix : 0
    readonly property real normalMinimum: sensor ? sensor.normalminimum : from
    readonly property real normalMaximum: sensor ? sensor.normalmaximum : to

    function displayed(raw) {
        return utils.sensorRealValue(raw, prefix).toFixed(utils.unitPrecision(prefix))
    }

    // Share of the gauge's width taken by the distance a..b, kept within the gauge so that
    // limits a responder reports outside its own range never draw past the edges. A range of
    // zero (or negative) width has no shares at all.
    function share(a, b) {
        var span = to - from
        if (!(span > 0))
            return 0
        return Math.min(1, Math.abs(a - b) / span)
    }

    padding: 0

    background: Rectangle {
        id: track
        implicitWidth: 600
        implicitHeight: 50
        color: Palette.sunken
        radius: 1
    }

    contentItem: Item {
        implicitWidth: track.implicitWidth
        implicitHeight: track.implicitHeight

        Rectangle {
            id: lowBand
            objectName: "lowBand"
            x: track.x
            height: track.height
            width: control.share(control.normalMinimum, control.from) * track.width
            visible: width > 0
            color: Palette.busy
        }

        Rectangle {
            id: highBand
            objectName: "highBand"
            x: track.x + track.width - width
            height: track.height
            width: control.share(control.normalMaximum, control.to) * track.width
            visible: width > 0
            color: Palette.busy
        }

        Rectangle {
            id: marker
            objectName: "marker"
            x: control.visualPosition * track.width + track.x
            width: 2
            height: track.height
            radius: 1
            color: Palette.accent
        }

        KvLabel {
            id: presentLabel
            objectName: "presentLabel"
            y: track.height + 2
            x: marker.x + marker.width / 2 - width / 2
            font.pointSize: 12
            color: Palette.accent
            text: control.displayed(control.value)
        }

        KvLabel {
            id: minimumLabel
            objectName: "minimumLabel"
            y: track.height + 2
            x: track.x
            text: control.displayed(control.from)
            visible: !(presentLabel.x < x + presentLabel.width)
        }

        KvLabel {
            id: normalMinimumLabel
            objectName: "normalMinimumLabel"
            y: track.height + 2
            x: lowBand.x + lowBand.width - width / 2
            text: control.displayed(control.normalMinimum)
            // A normal limit at (or next to) the range limit would print over the range label.
            visible: !(x - presentLabel.width < presentLabel.x && presentLabel.x < x + presentLabel.width)
                     && x >= minimumLabel.x + minimumLabel.width
        }

        KvLabel {
            id: normalMaximumLabel
            objectName: "normalMaximumLabel"
            y: track.height + 2
            x: highBand.x - width / 2
            text: control.displayed(control.normalMaximum)
            visible: !(x - presentLabel.width < presentLabel.x && presentLabel.x < x + presentLabel.width)
                     && x + width <= maximumLabel.x
        }

        KvLabel {
            id: maximumLabel
            objectName: "maximumLabel"
            y: track.height + 2
            x: track.x + track.width - width
            text: control.displayed(control.to)
            visible: !(presentLabel.x > x - presentLabel.width)
        }
    }
}
