import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/gui/style/kv_components"

// Caption over a control of the settings bar.
KvLabel {
    Layout.fillWidth: true
    Layout.fillHeight: true
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    font.pointSize: 8
    minimumPointSize: 7
}
