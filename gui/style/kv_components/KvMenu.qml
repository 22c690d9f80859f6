import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

Menu {
    background: Rectangle {
        implicitWidth: 70
        color: Palette.surface
    }
}
