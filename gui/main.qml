import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    visible: true
    width: 1050
    height: 600
    color: "#202020"
    title: "ZT460"
}
