// The panel page: each gauge's picture with its buttons explained, drawn by
// the same program as the bitmaps.
#pragma once

#include <string>
#include <vector>

#include "art/gauge_layout.h"

namespace art {

struct DocModule {
  std::string name;
  std::vector<GaugeLayout> layouts;
};

// Writes DOCS_DIR/panels.md and the pictures under DOCS_DIR/panels/. A gauge
// an earlier module already shows with the same size is named, not repeated.
// The snapshots found in DOCS_DIR/panels/snapshots are listed with what the
// `snapshot` lines of `scenarios` say of them (gauge and end-of-line comment).
bool writePanelDocs(const std::vector<DocModule>& modules, const std::vector<std::string>& scenarios,
                    const std::string& docsDir);

}  // namespace art
