import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/style/kv_components"

TestCase {
    name: "KvSwitch"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Component {
        id: switchComponent
        // Placed the way the views place it: by position only, sized by the kit.
        KvSwitch { x: 40; y: 40 }
    }

    function test_clickOnTheTrackToggles_data() {
        return [
            { tag: "default track", track: {} },
            { tag: "large track", track: { indWidth: 35, indHeight: 14, bgWidth: 20, bgHeight: 20 } }
        ]
    }

    function test_clickOnTheTrackToggles(data) {
        var control = createTemporaryObject(switchComponent, this, data.track)
        var track = control.indicator
        verify(!control.checked)

        // Both ends of the track belong to the switch.
        var ends = [track.x + 2, track.x + track.width - 2]
        for (var i = 0; i < ends.length; ++i) {
            var wanted = !control.checked
            mouseClick(control, ends[i], track.y + track.height / 2)
            compare(control.checked, wanted, "click at x " + ends[i])
        }
    }

    // Off, the track keeps an edge that shows on a background of the track's own colour (the
    // highlighted tile of the device list).
    function test_offTrackShowsOnItsOwnColour() {
        var control = createTemporaryObject(switchComponent, this)
        var track = control.indicator
        verify(!control.checked)
        verify(track.border.width > 0)
        verify(!Qt.colorEqual(track.border.color, track.color))
        verify(!Qt.colorEqual(track.border.color, "#484848"))
    }
}
