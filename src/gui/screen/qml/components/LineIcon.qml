import QtQuick
import QtQuick.Shapes

// A small line icon of our own, drawn from a path on a 24-unit square: "link", "copy",
// "video", "build" or "back". An unknown name draws nothing.
Item {
    id: icon

    required property string name
    property color color: "white"
    property real size: 20

    readonly property var paths: ({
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
