#pragma once

// Text compared the way a reader does who ignores accents: a search for "emile" finds "Émile".

#include <string>
#include <string_view>

namespace platform::foundation {

/// The text without its accents and other combining marks ("Émile" gives "Emile"; "ß" and "ﬁ"
/// stay): decomposed canonically, marks dropped, composed again. ASCII comes back unchanged.
std::string removingDiacritics(std::string_view text);

} // namespace platform::foundation
