import QtQuick
import QtQuick.Controls

// A dialog as the opener expects one: dialogResult stays undefined unless it closes with one.
Dialog {
    objectName: "resultDialog"
    property var dialogResult
    width: 200
    height: 120
    anchors.centerIn: parent

    function closeWith(value) {
        dialogResult = value;
        close();
    }
}
