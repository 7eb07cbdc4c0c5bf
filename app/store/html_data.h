#pragma once

// Rich text as a whole HTML document, the form the campaign export puts the notes of journals and
// sessions in, and such a document read back into rich text.

#include "platform/foundation/attributed_string.h"
#include "platform/foundation/data.h"

#include <optional>

namespace velmora {

/// The whole text as a UTF-8 HTML document that foundation's HTML reader reads back to the same
/// text and styling. Every text can be written, so a document always comes back; callers still
/// treat none as "no notes to export".
std::optional<platform::foundation::Data> htmlData(const platform::foundation::AttributedString& text);

/// The rich text of HTML data from an imported file. Outside input: nothing it names is ever
/// loaded (no pictures, frames, links or files) and nothing in it runs; markup the reader does not
/// know keeps only its text. Data that cannot be read (too large, nested too deep) logs "error: "
/// and the reason, and gives none.
std::optional<platform::foundation::AttributedString>
attributedStringFromHTML(const platform::foundation::Data& data);

} // namespace velmora
