import QtQuick 2.15

// How a block of the address map takes the hover colour, and gives it up again.
ColorAnimation {
    property: "color"
    duration: 100
}
