import QtQuick

// A picture cut to a circle on a plain disc. Painted on a canvas: the software renderer has no
// shader effects to mask an image with. The picture is drawn over the circle's square, so it
// suits square pictures such as the character icons.
Canvas {
    id: circle

    required property url source
    property color discColor: "white"

    function paintCircle() {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.beginPath();
        ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI);
        ctx.closePath();
        ctx.fillStyle = discColor;
        ctx.fill();
        if (isImageLoaded(source)) {
            ctx.save();
            ctx.clip();
            ctx.drawImage(source, 0, 0, width, height);
            ctx.restore();
        }
    }

    function load() {
        if (String(source).length > 0 && !isImageLoaded(source))
            loadImage(source);
        requestPaint();
    }

    onSourceChanged: load()
    onImageLoaded: requestPaint()
    onPaint: paintCircle()
    onDiscColorChanged: requestPaint()
    Component.onCompleted: load()
}
