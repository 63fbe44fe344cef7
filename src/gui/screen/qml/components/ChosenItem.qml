import QtQuick

// Shows one item made from `component`, remade when the component changes; sized by that item.
// An owner that picks one of several components by a row's kind is a ChosenItem itself (no
// wrapper item per row), declares them in its own file and hands the chosen one here. The item is made in the component's own context, so bound
// components keep reaching their file's ids, which a Loader cannot give them; and unlike a
// one-item Repeater it costs no delegate model.
Item {
    id: host

    required property Component component
    property Item item: null
    property bool completed: false

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0

    function remake() {
        if (item)
            item.destroy();
        item = component ? component.createObject(host) as Item : null;
    }

    onComponentChanged: if (completed) remake()
    Component.onCompleted: {
        completed = true;
        remake();
    }
}
