#pragma once

// Which store failures no later write can escape.

#include "platform/foundation/expected.h"

namespace platform::store {

/// Whether `error` says the store takes no write at all: no space is left for it, or its file is
/// read-only. Work that writes many records stops at such an error, since none of the rest could
/// be stored either.
bool refusesEveryWrite(const foundation::Error& error);

} // namespace platform::store
