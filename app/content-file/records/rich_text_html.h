#pragma once

// Stored rich text as the HTML documents that content files carry for notes and session notes.

#include "platform/foundation/data.h"
#include "platform/store/value.h"

#include <optional>

namespace velmora {

/// The stored rich text as a whole HTML document; none when there is none or it cannot be read.
std::optional<platform::foundation::Data> htmlData(const std::optional<platform::store::RichText>& richText);
/// Imported HTML keeps only what the safe reader understands, so the store never holds markup that
/// could load or run anything; none without bytes or when they cannot be read.
std::optional<platform::store::RichText> richTextFrom(const std::optional<platform::foundation::Data>& bytes);

} // namespace velmora
