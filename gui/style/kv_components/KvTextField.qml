import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"
import "qrc:/gui"

TextField {
    id: control

    property alias borderColor: underline.borderColor

    font.family: "robotoregular"
    font.pointSize: 10
    color: Palette.textDim
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter

    // A field that cannot be edited shows its text plainly: no edit line, no focus tint.
    onActiveFocusChanged: {
        var tone = activeFocus && !readOnly ? Palette.accent : Palette.textDim
        color = tone
        underline.borderColor = tone
    }

    background: Rectangle {
        color: Palette.background

        CustomBorder {
            id: underline
            commonBorder: false
            lBorderwidth: 0
            rBorderwidth: 0
            tBorderwidth: 0
            bBorderwidth: control.readOnly ? 0 : 1
            borderColor: Palette.textDim
        }
    }
}
