#pragma once

// The built-in content tags that built-in and home-made content carries for grouping and filtering.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDTags : public CaseTable<DnDTags> {
public:
  // Stored by raw value; the order is the order of the tag lists.
  enum Case : std::uint8_t {
#define DND_TAGS_CASE(name, ...) name,
#include "framework/rules/dnd_tags.def"
  };

  constexpr DnDTags(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDTags, DnDTags) = default;

  /// The name shown in tag lists, such as "Class: Wizard".
  std::string proper() const;

  struct actions {
    /// The first tag whose display name matches `text` loosely (case, apostrophes and surrounding
    /// blanks ignored).
    std::optional<DnDTags> getTagFrom(const std::optional<std::string>& text) const;
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
