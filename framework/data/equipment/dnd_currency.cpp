#include "framework/data/equipment/dnd_currency.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

struct CurrencyRow {
  std::string_view rawValue;
};

constexpr auto kRows = std::to_array<CurrencyRow>({
#define DND_CURRENCY_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/equipment/dnd_currency.def"
});

} // namespace

const DnDCurrency::Index& DnDCurrency::caseIndex() {
  static const Index index(kRows);
  return index;
}

} // namespace quorin
