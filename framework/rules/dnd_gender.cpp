/*
 * Builds the raw value table from the .def and hands it to CaseTable as an index made once, on
 * first use.
 */
#include "framework/rules/dnd_gender.h"

#include <array>

namespace quorin {

namespace {

struct GenderRow {
  std::string_view rawValue;
};

constexpr auto kGenderRows = std::to_array<GenderRow>({
#define DND_GENDER_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_gender.def"
});

} // namespace

const DnDGender::Index& DnDGender::caseIndex() {
  static const Index index(kGenderRows);
  return index;
}

} // namespace quorin
