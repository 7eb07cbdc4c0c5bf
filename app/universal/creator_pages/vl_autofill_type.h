#pragma once

// The spell creator's free-text fields that offer ready-made texts (casting time, range,
// components, duration): for each, the title of the list, the mark beside every text and the texts.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class VLAutofillType : public quorin::CaseTable<VLAutofillType> {
public:
  enum Case : std::uint8_t {
#define VL_AUTOFILL_TYPE_CASE(name, ...) name,
#include "app/universal/creator_pages/vl_autofill_type.def"
  };

  constexpr VLAutofillType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(VLAutofillType, VLAutofillType) = default;

  /// "Casting Time".
  std::string title() const;
  /// "⏰".
  std::string icon() const;
  /// The ready-made texts in the order offered; a new list on every call.
  std::vector<std::string> options() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
