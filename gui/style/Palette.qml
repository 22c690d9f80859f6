pragma Singleton
import QtQuick 2.15

// Every colour of the program, named by what it is for; the kit and the pages read them from
// here (import "qrc:/gui/style", then Palette.background). Several roles may share a value.
QtObject {
    // Surfaces, darkest first.
    readonly property color modalShade: "#b3101010"   // over the window behind a modal dialog
    readonly property color sunken: "#101010"         // below the page: a selected row, a track
    readonly property color background: "#282828"     // pages, panels and rows
    readonly property color surface: "#323232"        // a control's face, a tool tip, a menu
    readonly property color hover: "#484848"          // a hovered, pressed or selected control or row
    readonly property color frame: "#484848"          // lines between rows, edges of panels
    readonly property color frameFaint: "#323232"     // the edge of an empty cell, a page, a dialog
    readonly property color inset: "#202020"          // a list set into a dialog
    readonly property color clear: "transparent"

    // Texts and marks on those surfaces.
    readonly property color text: "#d7d7d7"
    readonly property color textDim: "#a8a8a8"        // secondary texts, idle marks
    readonly property color textBright: "#eaeaea"     // the licence text
    readonly property color textOnColour: "#282828"   // a text on a coloured block
    readonly property color selectedText: "#ffffff"
    readonly property color placeholderText: "#707070" // what an empty field invites
    readonly property color accent: "#4e94eb"         // focus, a checked or active control
    readonly property color scrollBar: "black"
    readonly property color borderDefault: "white"    // a frame nobody gave a colour

    // What the DMX line and its devices are doing.
    readonly property color linked: "#79a842"         // a device whose units move together
    readonly property color occupied: "#d5c94b"       // a slot taken by a unit on its own
    readonly property color overlap: "#d5854b"        // a slot claimed twice
    readonly property color alert: "#d5854b"          // a status message that asks for notice
    readonly property color highlight: "#a85742"      // a channel picked out, a value refused
    readonly property color connected: "#79a842"
    readonly property color disconnected: "#a85742"
    readonly property color busy: "#ae5e25"           // the progress bar while work runs
    readonly property color failed: "#d2775f"         // a request that failed, in the RDM log
    readonly property color checkPassed: "#6fcf6f"    // a step of the interface check that passed
    readonly property color checkFailed: "#eb6a4e"    // and one that failed

    // The switch and the slider keep shades of their own.
    readonly property color switchOn: "#3869a7"
    readonly property color switchOnDisabled: "#1c324f"
    readonly property color switchKnobOnDisabled: "#2d5485"
    readonly property color switchOff: "#484848"
    readonly property color switchOffDisabled: "#545454"
    readonly property color switchOffEdge: "#646464"
    readonly property color switchKnobOffDisabled: "#707070"
    readonly property color sliderGroove: "#3594d3"
    readonly property color sliderLevel: "white"
    readonly property color sliderHandle: "#f6f6f6"
    readonly property color sliderHandlePressed: "#f0f0f0"
    readonly property color sliderHandleEdge: "#bdbebf"
}
