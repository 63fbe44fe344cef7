#pragma once

class QQuickWindow;

namespace drovank {

// Qt Quick's own file dialog draws its background with an elevation shadow, a shader effect
// the software renderer lacks: there the background vanishes with the shadow and the dialog's
// list floats over the page. The list of its Filter dropdown does the same, its entries drawn
// over the dialog beneath. Drops the shadow layers of every such dialog the window holds, so
// that both backgrounds are drawn flat.
void flattenFileDialogs(QQuickWindow& window);

}  // namespace drovank
