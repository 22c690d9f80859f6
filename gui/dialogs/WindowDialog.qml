import QtQuick 2.15

// One of the window's dialogs, made from its document the first time it is asked for and kept
// from then on, with what it keeps from one opening to the next: until somebody opens it the
// window neither compiles the document nor holds its items.
QtObject {
    id: windowDialog

    // The dialog's document and the objectName it is found by.
    property url source
    property string name
    // The window the dialog belongs to, as a dialog declared in it would.
    property QtObject owner
    // Further properties the dialog is made with; bindings are given as Qt.binding().
    property var settings: ({})
    readonly property QtObject dialog: made
    readonly property bool visible: made !== null && made.visible

    property QtObject made: null

    function make() {
        if (!made) {
            var values = { objectName: name }
            for (var key in settings)
                values[key] = settings[key]
            made = Qt.createComponent(source).createObject(owner, values)
        }
        return made
    }

    function open() {
        make().open()
    }
}
