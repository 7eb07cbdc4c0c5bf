#pragma once

// A stored home-made deity as its content-file record, and the record handed to the deity writer.

#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/expected.h"

namespace velmora {

/// The full record of a stored deity: "" for a missing text, its tags left out when none are
/// stored; the symbol's picture is not exported.
DnDImportCustomDeity deityRecord(const CustomPDeity& deity);
/// Hands the record to the deity writer: a new deity, or `previous` updated. The symbol's picture
/// is not stored.
platform::foundation::Expected<CustomPDeity*> writeDeity(const DnDImportCustomDeity& record,
                                                         CustomPDeity* previous);

} // namespace velmora
