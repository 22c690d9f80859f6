import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    background: Rectangle {
        implicitWidth: 70
        color: "#323232"
    }
}
