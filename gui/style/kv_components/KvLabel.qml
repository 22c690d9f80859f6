import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

Label {
    textFormat: Text.PlainText
    font.family: "robotoregular"
    font.pointSize: 10
    color: enabled ? Palette.text : Palette.textDim
}
