#pragma once

// The blood hunter's blood curses, each with a plain and an amplified effect. The blood hunter is
// not a built-in class; its curses are offered as built-in content.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class VLBloodCurse;

class DnDBloodCurses : public CaseTable<DnDBloodCurses> {
public:
  enum Case : std::uint8_t {
#define DND_BLOOD_CURSES_CASE(name, ...) name,
#include "framework/data/classes/dnd_blood_curses.def"
  };

  constexpr DnDBloodCurses(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDBloodCurses, DnDBloodCurses) = default;

  /// The curse's record, built anew on every call.
  VLBloodCurse object() const;

  struct actions {
    /// The short names of `constants::all()` ("Binding", "Eyeless", …).
    std::vector<std::string> allNames() const;
    /// The first curse whose full, short or recovery name equals the text once both are
    /// lower-cased; nothing is trimmed, and the raw value is not one of the names compared.
    std::optional<DnDBloodCurses> getBloodCurseFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// All eight curses in case order.
    static const std::vector<DnDBloodCurses>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
