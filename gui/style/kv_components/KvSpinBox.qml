import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

SpinBox {
    id: control

    // Set by the user of the box when its value does not fit with its neighbours; the number
    // then stays red whatever the box's own state.
    property bool correctValue: false
    // Shown in place of the number while set: the box then stands for a value there is not.
    property string noValueText: ""
    // A box whose range is a single value has nothing to step to.
    readonly property bool steps: from !== to

    readonly property bool active: up.pressed || down.pressed || input.activeFocus

    font.family: "robotoregular"
    font.pointSize: 10
    editable: true
    height: 8
    opacity: enabled ? 1 : 0.4
    // Plain digits: a group separator reads as a decimal comma in some languages.
    textFromValue: function(value) { return noValueText !== "" ? noValueText : String(value) }
    valueFromText: function(text) {
        var number = parseInt(text, 10)
        return isNaN(number) ? value : number
    }

    contentItem: TextInput {
        id: input
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: control.correctValue ? Palette.highlight : (control.active ? Palette.accent : Palette.textDim)
        selectionColor: Palette.textDim
        selectedTextColor: Palette.selectedText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly

        // The edit line: a value that cannot be typed over has none.
        Rectangle {
            visible: control.editable
            width: input.width + 30
            height: 1
            x: (input.width - width) / 2
            y: input.height - 5
            color: control.active ? Palette.accent : Palette.textDim
        }
    }

    up.indicator: Rectangle {
        visible: control.steps
        x: control.mirrored ? 0 : control.width - width
        height: control.height
        implicitWidth: 40
        implicitHeight: 40
        color: Palette.background

        Text {
            text: "+"
            font.family: control.font.family
            font.pixelSize: control.font.pointSize * 2
            fontSizeMode: Text.Fit
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: control.up.pressed ? Palette.accent : (control.up.hovered ? Palette.text : Palette.textDim)
        }
    }

    down.indicator: Rectangle {
        visible: control.steps
        x: control.mirrored ? control.width - width : 0
        height: control.height
        implicitWidth: 40
        implicitHeight: 40
        color: Palette.background

        Text {
            text: "-"
            font.family: control.font.family
            font.pixelSize: control.font.pointSize * 2
            fontSizeMode: Text.Fit
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: control.down.pressed ? Palette.accent : (control.down.hovered ? Palette.text : Palette.textDim)
        }
    }

    background: Rectangle {
        color: Palette.background
    }
}
