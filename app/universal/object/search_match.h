#pragma once

// How well a content object answers a search term the user typed: by its name, else its subtitle,
// else the name of its kind.

#include <string>
#include <string_view>

namespace velmora {

class UVLObject;

struct SearchMatch {
  bool matched = false;
  /// 1.0 for the name, 0.75 for the subtitle, 0.5 for the kind, 0.0 for no match.
  double score = 0.0;

  friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

/// A text as search compares it: without apostrophes (' and ’) and accents, lower-cased, trimmed.
std::string searchKey(std::string_view text);
/// `searchKey(text)` appended to `key`; plain ASCII without a string of its own.
void appendSearchKey(std::string_view text, std::string& key);

/// Texts are compared without apostrophes (' and ’) and accents, lower-cased and trimmed, as plain
/// substrings;
/// a term that is blank once so cleaned matches nothing.
SearchMatch searchMatch(std::string_view term, UVLObject& object);

} // namespace velmora
