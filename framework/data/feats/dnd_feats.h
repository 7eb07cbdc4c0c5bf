#pragma once

// The built-in feats (the grappler of the open rules). Stores and content files keep a feat by
// its raw value; its display name is the name of its record. The cases come from
// tools/catalogues/dnd_feats.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class VLFeat;

class DnDFeats : public CaseTable<DnDFeats> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/feats/dnd_feats_cases.inc"
  };

  constexpr DnDFeats(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDFeats, DnDFeats) = default;

  /// The feat's record, built anew on every call; its name is the feat's display name.
  VLFeat object() const;

  struct actions {
    /// The first feat whose record name equals the text once both are lower-cased; nothing is
    /// trimmed and the raw value is not compared.
    std::optional<DnDFeats> getFeatFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    static const std::vector<DnDFeats>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
