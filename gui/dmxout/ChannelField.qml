import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A field for a channel number (or a step of channels): it takes only the digits of a number
// from `lowest` to 512, and the number counts once the edit is finished (Enter, Tab or a click
// elsewhere), not digit by digit on the way: typing 70 does not visit channel 7.
KvTextField {
    id: field

    // The number in force; the field shows it whenever it is not being edited.
    property int number: 1
    property int lowest: 1

    // The user finished typing `typed`, which differs from `number`.
    signal numberEdited(int typed)

    validator: RegularExpressionValidator {
        regularExpression: field.lowest === 0 ? /0|[1-9]\d?|[1-4]\d\d|50\d|51[0-2]/
                                              : /[1-9]\d?|[1-4]\d\d|50\d|51[0-2]/
    }
    text: number

    function finish() {
        var typed = parseInt(text, 10)
        // An emptied field shows the number in force again.
        text = Qt.binding(function() { return String(field.number) })
        if (!isNaN(typed) && typed >= lowest && typed !== number)
            numberEdited(typed)
    }

    // Also when the field is empty, which the field itself does not count as an edit.
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()
    onActiveFocusChanged: {
        if (!activeFocus)
            finish()
    }
}
