#include "screen/inputs/artifact_rows.h"

namespace drovank::screen {

Panel buildArtifactRows(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
