#pragma once

// Selects the male or female name lists of the random name generator.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

class DnDGender : public CaseTable<DnDGender> {
public:
  enum Case : std::uint8_t {
#define DND_GENDER_CASE(name, ...) name,
#include "framework/rules/dnd_gender.def"
  };

  constexpr DnDGender(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDGender, DnDGender) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
