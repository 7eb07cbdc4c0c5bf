#pragma once

// The message of an incoming campaign, session or character file that the store did not take.
// Such an import drops its changes (StoreEdit::OnFailure::dropChanges), so the message says that
// nothing of it was kept and that the same file can be imported again.

#include "platform/foundation/expected.h"

#include <string_view>

namespace velmora {

/// "This session could not be saved: another program is writing to the store. Nothing of it was
/// kept; import the file again once the store can be written." `kind` is the kind as the user
/// knows it ("campaign", "session", "character"); `error` is why the edit was not stored.
platform::foundation::Error unsavedImport(std::string_view kind, const platform::foundation::Error& error);

} // namespace velmora
