/*
 * Gives each autofill type a title, an icon and a fixed list of option texts. Titles and icons
 * come from a table expanded from the case list, and the options from a handwritten array; both
 * are read by case value, so their orders must agree.
 */
#include "app/universal/creator_pages/vl_autofill_type.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct AutofillRow {
  std::string_view rawValue;
  std::string_view title;
  std::string_view icon;
};

constexpr auto kAutofillTypeRows = std::to_array<AutofillRow>({
#define VL_AUTOFILL_TYPE_CASE(name, title, icon) {#name, title, icon},
#include "app/universal/creator_pages/vl_autofill_type.def"
});

// One list per case, in case order.
const std::array<std::vector<std::string>, kAutofillTypeRows.size()>& optionLists() {
  // The row count fixes the array size: an extra list would not compile, but a new case without
  // one would get an empty list.
  static const std::array<std::vector<std::string>, kAutofillTypeRows.size()> lists{{
      {"1 Action", "Bonus Action", "Reaction"},
      {"Self", "30 ft.", "60 ft.", "120 ft.", "Touch"},
      {"V", "S", "M", "V, S, M", "V, S", "V, M", "S, M"},
      {"Instantaneous", "Concentration, up to 1 minute", "Concentration, up to 10 minutes",
       "Concentration, up to 1 hour", "1 hour", "8 hours", "24 hours"},
  }};
  return lists;
}

} // namespace

const VLAutofillType::Index& VLAutofillType::caseIndex() {
  static const Index index(kAutofillTypeRows);
  return index;
}

std::string VLAutofillType::title() const {
  return std::string(kAutofillTypeRows[value_].title);
}

std::string VLAutofillType::icon() const {
  return std::string(kAutofillTypeRows[value_].icon);
}

std::vector<std::string> VLAutofillType::options() const {
  // Returns a copy, so callers may change it freely.
  return optionLists()[value_];
}

} // namespace velmora
