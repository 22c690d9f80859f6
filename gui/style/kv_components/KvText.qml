import QtQuick 2.15
import "qrc:/gui/style"

Text {
    textFormat: Text.PlainText
    font.family: "robotoregular"
    font.pointSize: 12
    color: Palette.text
    opacity: enabled ? 1 : 0.5
}
