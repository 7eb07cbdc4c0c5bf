#pragma once

// Rich text as a whole HTML document, the form the campaign export puts the notes of journals and
// sessions in.

#include "platform/foundation/attributed_string.h"
#include "platform/foundation/data.h"

#include <optional>

namespace velmora {

/// The whole text as a UTF-8 HTML document that foundation's HTML reader reads back to the same
/// text and styling. Every text can be written, so a document always comes back; callers still
/// treat none as "no notes to export".
std::optional<platform::foundation::Data> htmlData(const platform::foundation::AttributedString& text);

} // namespace velmora
