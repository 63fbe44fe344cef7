import QtQuick

// A small line icon of our own, drawn on a 24×24 grid and scaled to its size, picked by name:
// "upload", "download", "share" or "paste". An unknown name draws nothing. A new icon is one
// more case in paint().
Canvas {
    id: icon

    required property string name
    required property color color

    implicitWidth: 24
    implicitHeight: 24

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    // The open tray the arrows of upload and download stand on.
    function tray(ctx: var) {
        ctx.beginPath();
        ctx.moveTo(4, 15);
        ctx.lineTo(4, 20);
        ctx.lineTo(20, 20);
        ctx.lineTo(20, 15);
        ctx.stroke();
    }

    // An upright arrow between two heights, its head at `tip`.
    function arrow(ctx: var, tail: real, tip: real) {
        const head = tip < tail ? 5 : -5;
        ctx.beginPath();
        ctx.moveTo(12, tail);
        ctx.lineTo(12, tip);
        ctx.moveTo(7, tip + head);
        ctx.lineTo(12, tip);
        ctx.lineTo(17, tip + head);
        ctx.stroke();
    }

    function dot(ctx: var, x: real, y: real) {
        ctx.beginPath();
        ctx.arc(x, y, 2.75, 0, 2 * Math.PI);
        ctx.fill();
    }

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.scale(width / 24, height / 24);
        ctx.strokeStyle = icon.color;
        ctx.fillStyle = icon.color;
        ctx.lineWidth = 2;
        ctx.lineCap = "round";
        ctx.lineJoin = "round";
        switch (icon.name) {
        case "upload":
            tray(ctx);
            arrow(ctx, 16, 4);
            break;
        case "download":
            tray(ctx);
            arrow(ctx, 4, 16);
            break;
        case "share":
            // Three nodes, the left one joined to the two on the right.
            ctx.beginPath();
            ctx.moveTo(18, 5);
            ctx.lineTo(6, 12);
            ctx.lineTo(18, 19);
            ctx.stroke();
            dot(ctx, 18, 5);
            dot(ctx, 6, 12);
            dot(ctx, 18, 19);
            break;
        case "paste":
            // A clipboard: the board, its clip, and two lines of text on it.
            ctx.beginPath();
            ctx.moveTo(8, 5);
            ctx.lineTo(5, 5);
            ctx.lineTo(5, 21);
            ctx.lineTo(19, 21);
            ctx.lineTo(19, 5);
            ctx.lineTo(16, 5);
            ctx.stroke();
            ctx.fillRect(8, 3, 8, 4);
            ctx.beginPath();
            ctx.moveTo(9, 12);
            ctx.lineTo(15, 12);
            ctx.moveTo(9, 16);
            ctx.lineTo(15, 16);
            ctx.stroke();
            break;
        default:
            break;
        }
    }
}
