import QtQuick 2.15

Text {
    textFormat: Text.PlainText
    font.family: "robotoregular"
    font.pointSize: 12
    color: "#d7d7d7"
    opacity: enabled ? 1 : 0.5
}
