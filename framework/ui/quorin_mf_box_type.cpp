#include "framework/ui/quorin_mf_box_type.h"

#include <array>

#include "platform/foundation/text.h"

namespace quorin {

namespace {

struct BoxTypeRow {
  std::string_view rawValue;
  std::string_view fixedProper;
};

constexpr auto kBoxTypeRows = std::to_array<BoxTypeRow>({
#define QUORIN_MF_BOX_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/ui/quorin_mf_box_type.def"
});

} // namespace

const QuorinMFBoxType::Index& QuorinMFBoxType::caseIndex() {
  // A camel-case raw value is one word: only its first letter stays upper case.
  static const Index index(kBoxTypeRows, [](const BoxTypeRow& row) {
    return row.fixedProper.empty() ? platform::foundation::capitalized(row.rawValue)
                                   : std::string(row.fixedProper);
  });
  return index;
}

} // namespace quorin
