#pragma once

// The built-in feats (the grappler of the open rules). Stores and content files keep a feat by
// its raw value; its display name is the name of its record. The cases come from
// tools/catalogues/dnd_feats.txt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDFeats {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/feats/dnd_feats_cases.inc"
  };

  constexpr DnDFeats(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  /// The case name ("grappler").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDFeats> fromRawValue(std::string_view raw);
  static const std::vector<DnDFeats>& allCases();
  friend constexpr bool operator==(DnDFeats, DnDFeats) = default;

  struct constants {
    static const std::vector<DnDFeats>& all();
  };

private:
  Case value_;
};

} // namespace quorin
