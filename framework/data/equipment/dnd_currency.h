#pragma once

// The coins of the rules, smallest first. Starting equipment names its coins with these.

#include "framework/rules/case_table.h"

#include <cstdint>

namespace quorin {

class DnDCurrency : public CaseTable<DnDCurrency> {
public:
  enum Case : std::uint8_t {
#define DND_CURRENCY_CASE(name, ...) name,
#include "framework/data/equipment/dnd_currency.def"
  };

  constexpr DnDCurrency(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDCurrency, DnDCurrency) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
