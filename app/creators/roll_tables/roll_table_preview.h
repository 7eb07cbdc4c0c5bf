#pragma once

// The read-only preview of a stored roll table: its name, its description and all its rows (every
// tier of a multi-tier table) in the table alert, built and not shown.

#include "app/store/velmora_model.h"
#include "app/ui/nvl_table_alert.h"

#include <memory>

namespace velmora {

/// The alert for `rollTable`, sized to the window; the caller shows it (and owns it until then).
std::unique_ptr<NVLTableAlert> makeRollTablePreview(const CDMSRollTable& rollTable);

} // namespace velmora
