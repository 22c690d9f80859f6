import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/gui/style"

ComboBox {
    id: control

    font.family: "robotoregular"
    font.pointSize: 10

    delegate: ItemDelegate {
        id: row
        width: control.width
        implicitWidth: 120
        implicitHeight: 25
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            text: control.textRole
                  ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                  : modelData
            textFormat: Text.PlainText
            font: control.font
            color: row.hovered ? Palette.accent : Palette.textDim
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: row.hovered ? Palette.hover : Palette.surface
        }
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 12
        height: 8
        contextType: "2d"

        Connections {
            target: control
            function onPressedChanged() { arrow.requestPaint() }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fillStyle = control.pressed ? Palette.text : Palette.textDim
            ctx.fill()
        }
    }

    contentItem: Text {
        leftPadding: 5
        rightPadding: control.indicator.width + control.spacing
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.pressed ? Palette.accent : (control.hovered ? Palette.text : Palette.textDim)
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 30
        color: control.pressed || control.hovered ? Palette.hover : Palette.surface
    }

    popup: Popup {
        y: control.height - 1
        width: control.width
        implicitHeight: contentItem.implicitHeight + 2 * padding
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle {
            color: Palette.surface
        }
    }
}
