#pragma once

// The fifteen free-text boxes of a character sheet, so that the owner of a large text box can
// tell which box was edited. The raw value is the case name.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>

namespace quorin {

class QuorinMFBoxType : public CaseTable<QuorinMFBoxType> {
public:
  enum Case : std::uint8_t {
#define QUORIN_MF_BOX_TYPE_CASE(name, ...) name,
#include "framework/ui/quorin_mf_box_type.def"
  };

  constexpr QuorinMFBoxType(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(QuorinMFBoxType, QuorinMFBoxType) = default;

  /// The display name: a fixed text, or the raw value capitalised as one word ("Companionnotes").
  const std::string& proper() const {
    return displayName();
  }

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
