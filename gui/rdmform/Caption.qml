import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A caption of the information block. It shrinks its font to fit, never below the smallest
// size a caption is read at, and in Polish, where some captions are short forms, it shows
// their full words in a tooltip.
KvLabel {
    id: caption

    property string tip

    fontSizeMode: Text.HorizontalFit
    minimumPointSize: 7
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: hover
        objectName: "captionHover"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        enabled: utils.currentlanguage !== 0
    }

    KvToolTip {
        objectName: "captionTip"
        x: 0
        visible: hover.enabled && hover.containsMouse
        delay: 1000
        timeout: 3000
        text: caption.tip
    }
}
