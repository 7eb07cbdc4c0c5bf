#pragma once

// The stored form of a note's rich text. The object store keeps every rich-text attribute as an
// HTML fragment (platform/store/value.h), which is also what a note becomes in a content file;
// foundation's HTML reader and writer carry every attribute the note editors make (font name and
// size, bold, italic, underline, strike-through, text colour, links) there and back. A search
// highlight is never part of the text, so it never reaches this form.

#include "platform/foundation/attributed_string.h"
#include "platform/store/value.h"

#include <optional>

namespace velmora {

/// The stored form of `text`.
platform::store::RichText storedRichText(const platform::foundation::AttributedString& text);

/// The text a stored rich text holds; none when there is none or the stored form is refused (too
/// large or nested too deep), so that the caller falls back to the plain text.
std::optional<platform::foundation::AttributedString>
attributedText(const std::optional<platform::store::RichText>& stored);

} // namespace velmora
