import QtQuick
import QtQuick.Shapes

// A small line icon of our own, drawn from a path on a 24-unit square: "upload", "download",
// "share", "paste", "link", "copy", "video", "build" or "back". An unknown name draws nothing.
// A new icon is one more path.
Item {
    id: icon

    required property string name
    property color color: "white"
    property real size: 20

    readonly property var paths: ({
        // An arrow up from, or down onto, an open tray.
        "upload": "M4 15 V20 H20 V15 M12 16 V4 M7 9 L12 4 L17 9",
        "download": "M4 15 V20 H20 V15 M12 4 V16 M7 11 L12 16 L17 11",
        // Three nodes, the left one joined to the two on the right.
        "share": "M18 5 L6 12 L18 19 M16.5 5 A1.5 1.5 0 1 0 19.5 5 A1.5 1.5 0 1 0 16.5 5 "
                 + "M4.5 12 A1.5 1.5 0 1 0 7.5 12 A1.5 1.5 0 1 0 4.5 12 "
                 + "M16.5 19 A1.5 1.5 0 1 0 19.5 19 A1.5 1.5 0 1 0 16.5 19",
        // A clipboard: the board, its clip, and two lines of text on it.
        "paste": "M8 5 H5 V21 H19 V5 H16 M8 3 H16 V7 H8 Z M9 12 H15 M9 16 H15",
        "link": "M9 15 L15 9 M11 6.5 L13 4.5 A4.6 4.6 0 0 1 19.5 11 L17.5 13 "
                + "M13 17.5 L11 19.5 A4.6 4.6 0 0 1 4.5 13 L6.5 11",
        "copy": "M8 8 H19 V20 H8 Z M5 16 V4 H16",
        "video": "M3 6 H21 V18 H3 Z M10 9 L15 12 L10 15 Z",
        "build": "M4 4 H10 V10 H4 Z M14 4 H20 V10 H14 Z M4 14 H10 V20 H4 Z M14 14 H20 V20 H14 Z",
        "back": "M20 12 H5 M11 6 L5 12 L11 18"
    })

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        visible: icon.paths[icon.name] !== undefined

        ShapePath {
            strokeColor: icon.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg {
                path: icon.paths[icon.name] ?? ""
            }
        }
    }
}
