#pragma once

class QQuickWindow;

namespace drovank {

// Qt Quick's own file dialog draws its background with an elevation shadow, a shader effect
// the software renderer lacks: there the background vanishes with the shadow and the dialog's
// list floats over the page. Drops the shadow layer of every such dialog the window holds, so
// its background is drawn flat.
void flattenFileDialogs(QQuickWindow& window);

}  // namespace drovank
