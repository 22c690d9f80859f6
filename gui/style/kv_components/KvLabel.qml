import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    font.family: "robotoregular"
    font.pointSize: 10
    color: enabled ? "#d7d7d7" : "#a8a8a8"
}
