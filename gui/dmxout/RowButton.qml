import QtQuick 2.15
import "qrc:/gui/style/kv_components"

// A button of the row under the settings bar.
KvButton {
    height: 40
    width: Math.max(150, implicitWidth)
}
