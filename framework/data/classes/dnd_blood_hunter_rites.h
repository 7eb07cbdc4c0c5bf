#pragma once

// The blood hunter's crimson rites: three primal and three esoteric, each dealing one type of
// damage. The blood hunter is not a built-in class; its rites are offered as built-in content.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class VLBloodHunterRite;

class DnDBloodHunterRites : public CaseTable<DnDBloodHunterRites> {
public:
  enum Case : std::uint8_t {
#define DND_BLOOD_HUNTER_RITES_CASE(name, ...) name,
#include "framework/data/classes/dnd_blood_hunter_rites.def"
  };

  constexpr DnDBloodHunterRites(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDBloodHunterRites, DnDBloodHunterRites) = default;

  /// The rite's record, built anew on every call.
  VLBloodHunterRite object() const;

  struct actions {
    /// Names of `constants::all()` ("Rite of the Flame" …).
    std::vector<std::string> allNames() const;
    std::vector<std::string> allPrimalNames() const;
    std::vector<std::string> allEsotericNames() const;
    /// The first rite whose name or raw value equals the text once both are lower-cased; nothing
    /// is trimmed.
    std::optional<DnDBloodHunterRites>
    getBloodHunterRitesFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// All six rites in case order.
    static const std::vector<DnDBloodHunterRites>& all();
    static const std::vector<DnDBloodHunterRites>& allPrimal();
    static const std::vector<DnDBloodHunterRites>& allEsoteric();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
