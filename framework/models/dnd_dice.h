#pragma once

// The die sizes the system offers, d2 to d100, and the parser that reads dice text ("2d6 + 3")
// into a dice expression.

#include "framework/support/case_table.h"

#include "framework/models/vl_dice.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDDice : public CaseTable<DnDDice> {
public:
  enum Case : std::uint8_t {
#define DND_DICE_CASE(name, ...) name,
#include "framework/models/dnd_dice.def"
  };

  constexpr DnDDice(Case value) : value_(value) {}
  /// The case, for switch statements. Named apart from the other enumerations' `value()`, which
  /// here is the number of faces.
  constexpr Case caseValue() const {
    return value_;
  }

  friend constexpr bool operator==(DnDDice, DnDDice) = default;

  /// The number of faces (the number after the d).
  std::int64_t value() const;
  /// The die's image in template rendering, drawn in the tint of the view that shows it.
  platform::graphics::Image icon() const;
  /// One die, 1 to `value()`; never none.
  std::optional<std::int64_t>
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

  struct actions {
    /// 2, 3, 4, 6, 8, 10, 12, 20, 100.
    std::vector<std::int64_t> standardDiceValues() const;
    /// "d2" … "d100", as the dice picker shows them.
    std::vector<std::string> standardDiceNames() const;
    /// "d6", "d8", "d10", "d12".
    std::vector<std::string> hitDiceNames() const;
    /// The template images of d4, d6, d8, d10, d12 and d20, in that order.
    std::vector<platform::graphics::Image> standardSet() const;
    /// The first case whose `value()` equals `index`; none for no number or no such die.
    std::optional<DnDDice> getDiceFromIndex(std::optional<std::int64_t> index) const;
    /// Reads dice text such as "2d6", "2D6 + 3", "1d20 - 2", "d20" or "7". Text it does not
    /// understand gives zeros and no base; only text holding two or more lower-case letters d
    /// ("2d6+1d4", "1d6 (dex)") gives null and logs "more than one dice, invalid". Dice after a
    /// minus are read without the sign ("5-2d6" is 2d6 + 5).
    std::shared_ptr<VLDice> getDiceFrom(std::string_view text) const;
  };

  struct constants {
    /// All nine dice in declaration order.
    static const std::vector<DnDDice>& standard();
    /// d6, d8, d10, d12.
    static const std::vector<DnDDice>& hitDice();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
