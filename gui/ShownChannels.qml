import QtQuick 2.15
import QtQuick.Controls 2.15

// The model of a page's channel grid: the channels while the page is shown, none otherwise, so
// a page out of view holds no cells. A page is shown from the moment it becomes the current
// page until it has slid out of view; a page the view only passes on its way to another is not.
// A grid shown again stands where it was left.
QtObject {
    // An item of the SwipeView, and its grid.
    property Item page: null
    property Flickable grid: null
    property bool current: false
    property var channels: []

    property bool shown: current
    readonly property var model: shown ? channels : []

    readonly property Item pages: page && page.SwipeView.view ? page.SwipeView.view.contentItem
                                                               : null
    readonly property bool inView: pages ? Math.abs(page.x - pages.contentX) < page.width
                                         : current
    // Where the grid stood while it was last shown.
    property real keptY: 0

    function follow() { shown = current || (shown && inView) }

    // A new model puts the grid at its top; it goes back once the new model is in.
    function returnToKept() {
        if (shown && grid.count > 0)
            grid.contentY = keptY
    }

    onCurrentChanged: follow()
    onInViewChanged: follow()

    property Connections gridPosition: Connections {
        target: grid
        function onContentYChanged() {
            if (shown && grid.count > 0)
                keptY = grid.contentY
        }
        function onCountChanged() {
            if (grid.count > 0 && keptY !== 0)
                Qt.callLater(returnToKept)
        }
    }
}
