import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

Switch {
    id: control

    // Track size.
    property int indWidth: 24
    property int indHeight: 10
    // Knob size.
    property int bgWidth: 15
    property int bgHeight: 15

    // The switch shows no label, so nothing else gives it a size: without these it would be
    // zero wide and a click on the track would miss it.
    implicitWidth: indWidth
    implicitHeight: Math.max(indHeight, bgHeight)

    leftPadding: 0
    topPadding: 0
    bottomPadding: 0
    rightPadding: -7

    indicator: Rectangle {
        id: track
        implicitWidth: control.indWidth
        implicitHeight: control.indHeight
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        radius: 13
        color: control.checked ? (control.enabled ? Palette.switchOn : Palette.switchOnDisabled)
                               : (control.enabled ? Palette.switchOff : Palette.switchOffDisabled)
        // The off track keeps an edge on a background of its own colour.
        border.width: control.checked ? 0 : 1
        border.color: Palette.switchOffEdge

        Rectangle {
            width: control.bgWidth
            height: control.bgHeight
            x: control.checked ? track.width - width : 0
            y: (track.height - height) / 2
            radius: 10
            color: control.checked ? (control.enabled ? Palette.accent : Palette.switchKnobOnDisabled)
                                   : (control.enabled ? Palette.textDim : Palette.switchKnobOffDisabled)
        }
    }

    contentItem: Item { }
}
