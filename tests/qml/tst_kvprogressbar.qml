import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/style/kv_components"

TestCase {
    name: "KvProgressBar"
    when: windowShown
    visible: true
    width: 700
    height: 120

    // Stands in for a DeviceSensor: only what the gauge reads from it.
    Component {
        id: sensorComponent
        QtObject {
            property int unitprefix: 0
            property int normalminimum: 20
            property int normalmaximum: 80
        }
    }

    Component {
        id: gaugeComponent
        KvProgressBar { width: 600; height: 50; from: 0; to: 100 }
    }

    readonly property var labelNames: ["minimumLabel", "normalMinimumLabel", "normalMaximumLabel", "maximumLabel"]

    function makeGauge(properties) {
        var sensor = createTemporaryObject(sensorComponent, this, properties.sensor || {})
        var gauge = createTemporaryObject(gaugeComponent, this, { sensor: sensor })
        for (var key in properties) {
            if (key !== "sensor")
                gauge[key] = properties[key]
        }
        return gauge
    }

    function test_labelNearMarkerHidden_data() {
        return [
            { tag: "mid-range", value: 50, hidden: "" },
            { tag: "at the range minimum", value: 0, hidden: "minimumLabel" },
            { tag: "near the range minimum", value: 2, hidden: "minimumLabel" },
            { tag: "at the normal minimum", value: 20, hidden: "normalMinimumLabel" },
            { tag: "just above the normal minimum", value: 22, hidden: "normalMinimumLabel" },
            { tag: "at the normal maximum", value: 80, hidden: "normalMaximumLabel" },
            { tag: "near the range maximum", value: 98, hidden: "maximumLabel" },
            { tag: "at the range maximum", value: 100, hidden: "maximumLabel" }
        ]
    }

    function test_labelNearMarkerHidden(data) {
        var gauge = makeGauge({ value: data.value })
        var present = findChild(gauge, "presentLabel")
        verify(present.visible, "the present value always shows")
        compare(present.text, String(data.value))
        for (var i = 0; i < labelNames.length; ++i) {
            var label = findChild(gauge, labelNames[i])
            compare(label.visible, labelNames[i] !== data.hidden, labelNames[i])
        }
    }

    function test_normalLimitAtRangeLimitHidden_data() {
        return [
            { tag: "both at the range", normalMin: 0, normalMax: 100, hidden: ["normalMinimumLabel", "normalMaximumLabel"] },
            { tag: "minimum at the range", normalMin: 0, normalMax: 80, hidden: ["normalMinimumLabel"] },
            { tag: "maximum next to the range", normalMin: 20, normalMax: 99, hidden: ["normalMaximumLabel"] }
        ]
    }

    function test_normalLimitAtRangeLimitHidden(data) {
        var gauge = makeGauge({ sensor: { normalminimum: data.normalMin, normalmaximum: data.normalMax },
                                value: 50 })
        for (var i = 0; i < labelNames.length; ++i) {
            var label = findChild(gauge, labelNames[i])
            compare(label.visible, data.hidden.indexOf(labelNames[i]) < 0, labelNames[i])
        }
    }

    function test_labelsShowScaledValues_data() {
        return [
            { tag: "deci", prefix: 1, present: "21.5", minimum: "0.0", normalMax: "80.0", maximum: "100.0" },
            { tag: "kilo", prefix: 19, present: "215000", minimum: "0", normalMax: "800000", maximum: "1000000" },
            { tag: "yocto", prefix: 10, present: "0.000000000000000000000215", minimum: "0.000000000000000000000000",
              normalMax: "0.000000000000000000000800", maximum: "0.000000000000000000001000" }
        ]
    }

    function test_labelsShowScaledValues(data) {
        var gauge = makeGauge({ sensor: { unitprefix: data.prefix, normalminimum: 20, normalmaximum: 800 },
                                to: 1000, value: 215 })
        compare(findChild(gauge, "presentLabel").text, data.present)
        compare(findChild(gauge, "minimumLabel").text, data.minimum)
        compare(findChild(gauge, "normalMaximumLabel").text, data.normalMax)
        compare(findChild(gauge, "maximumLabel").text, data.maximum)
    }

    function test_bands_data() {
        return [
            { tag: "normal range inside", from: 0, to: 100, normalMin: 20, normalMax: 80, low: 120, high: 120 },
            { tag: "zero-width range", from: 50, to: 50, normalMin: 40, normalMax: 60, low: 0, high: 0 },
            { tag: "reversed range", from: 100, to: 0, normalMin: 20, normalMax: 80, low: 0, high: 0 },
            { tag: "limits far outside the range", from: 0, to: 100, normalMin: -500, normalMax: 900, low: 600, high: 600 }
        ]
    }

    function test_bands(data) {
        var gauge = makeGauge({ sensor: { unitprefix: 0, normalminimum: data.normalMin, normalmaximum: data.normalMax },
                                from: data.from, to: data.to, value: data.from })
        var low = findChild(gauge, "lowBand")
        var high = findChild(gauge, "highBand")
        compare(low.width, data.low)
        compare(high.width, data.high)
        compare(low.visible, data.low > 0)
        compare(high.visible, data.high > 0)
        compare(low.x, 0)
        compare(high.x + high.width, 600)
    }

    function test_markerFollowsValue() {
        var gauge = makeGauge({ value: 25 })
        compare(findChild(gauge, "marker").x, 150)
        gauge.value = 100
        compare(findChild(gauge, "marker").x, 600)
    }
}
