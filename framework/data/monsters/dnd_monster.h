#pragma once

// The built-in monsters: the rules' non-player characters, the dragons, the monster chapter and
// the beasts and dinosaurs. Stores and content files keep a case by its raw value. The cases and
// their order come from tools/catalogues/dnd_monster.txt. Raw values are the case names,
// misspellings included ("giantScorpian"); the order is not sorted by name.

#include "framework/support/case_table.h"
#include "platform/graphics/color.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class VLMonster;

class DnDMonster : public CaseTable<DnDMonster> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint16_t {
#include "framework/data/monsters/dnd_monster_cases.inc"
  };

  constexpr DnDMonster(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDMonster, DnDMonster) = default;

  /// The display name that the monster's stat block carries: the words of the raw value
  /// ("Npc Guard", "Will O Wisp"), or a fixed text for the nine that read otherwise
  /// ("Succubus/Incubus", "Swarm of Bats").
  std::string name() const;

  /// A new stat block on every call, with its own dice and rolls, so a caller may change them.
  VLMonster object() const;
  /// The stat block's challenge rating, read without building the block.
  double challengeRating() const;
  /// The colour of the challenge rating's band.
  platform::graphics::Color color() const;
  /// Search words: the creature type's words (none for dragons), then the name's words, lower-cased.
  std::vector<std::string> keywords() const;
  /// A plain-text card: name and challenge, the physical scores, hit points, armour class, the
  /// lines before the actions and the actions.
  std::string beastString() const;

  struct actions {
    /// The colour of the first band that holds the rating, both bounds inclusive; ratings beyond
    /// or between the bands (and not-a-number) take the last colour.
    platform::graphics::Color colorFor(double challengeRating) const;
    /// "1/8", "1/4", "1/2", "3/4", or the whole number with the fraction dropped ("2" for 2.9).
    std::string challengeRatingStringFrom(double challengeRating) const;
  };

  struct constant {
    /// The 92 beasts and dinosaurs, sorted by stat-block name once, on first use.
    static const std::vector<DnDMonster>& beasts();
    /// The 312 monsters of the open game content: the beasts, then the rest in a fixed order.
    static const std::vector<DnDMonster>& ogl();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The built-in monster that a text names by its raw value, its stat-block name or the readable
/// words of its raw value, in any letter case but otherwise exactly (no trimming).
std::optional<DnDMonster> monster(std::string_view text);

} // namespace quorin

/// Cases are unique by raw value, so hashing the case is hashing the raw value.
template <>
struct std::hash<quorin::DnDMonster> {
  std::size_t operator()(quorin::DnDMonster monster) const noexcept {
    return std::hash<int>()(static_cast<int>(monster.value()));
  }
};
