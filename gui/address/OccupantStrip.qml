import QtQuick 2.15
import "qrc:/gui/style"

// One occupant of a multiply occupied channel in the occupant menu: a strip the user drags
// out of the menu onto the map to give just this device another start address. The strip
// itself stays in the menu; the page's `proxy` is what moves over the map.
Rectangle {
    id: strip

    property QtObject device: null
    property Item proxy: null

    readonly property bool dragging: area.drag.active

    signal grabbed(Item strip)
    // `moved` is false when the press ended without a drag or was taken away.
    signal dropped(Item strip, bool moved)

    implicitWidth: 120
    implicitHeight: 30
    color: Palette.surface

    Text {
        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPointSize: 5
        textFormat: Text.PlainText
        font.family: "robotoregular"
        font.pointSize: 10
        color: Palette.text
        text: strip.device ? strip.device.devicelabel : ""
    }

    MouseArea {
        id: area

        property bool moved: false

        anchors.fill: parent
        preventStealing: true
        drag.target: strip.proxy
        drag.smoothed: false
        drag.onActiveChanged: if (drag.active) moved = true
        onPressed: {
            moved = false
            strip.grabbed(strip)
        }
        onReleased: strip.dropped(strip, moved)
        onCanceled: strip.dropped(strip, false)
    }
}
