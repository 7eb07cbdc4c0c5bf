// Damage texts ("2 d6 Fire +3") read into dice-picker positions and configured rolls.

#include "framework/utility/quorin.h"

#include "framework/models/dnd_dice.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

// The picker columns: counts 0…50, the standard dice, the official damage types, and modifiers
// -50…+50 at position modifier + 50.
constexpr std::int64_t kMostDice = 50;
constexpr std::int64_t kModifierBound = 50;
constexpr std::int64_t kNoModifierPosition = kModifierBound;

// The values index both the words of the text and the list of positions, so their order must stay
// that of the text: count, die, damage type, modifier.
enum DamageColumn : std::size_t { countColumn, dieColumn, damageTypeColumn, modifierColumn };

// Splitting at single blanks leaves empty strings where blanks lead, trail or repeat. Dropping
// them turns "  2   d6  Cold  " into three words.
std::vector<std::string> damageWordsOf(std::string_view text) {
  std::vector<std::string> words = foundation::split(text, " ");
  std::erase_if(words, [](const std::string& word) { return word.empty(); });
  return words;
}

// Text that is no integer and a number outside the inclusive bounds both give nothing, so callers
// keep their default either way: within 0 to 50, "two" and "51" are treated alike.
std::optional<std::int64_t> numberWithin(const std::string& word, std::int64_t lowest, std::int64_t highest) {
  const auto number = foundation::parseInteger(word);
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return number;
}

template <typename Matches>
std::optional<std::int64_t> positionOf(const std::vector<std::string>& names, Matches matches) {
  const auto found = std::find_if(names.begin(), names.end(), matches);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - names.begin());
}

/// With four words the damage type ignores letter case; with three it must match exactly.
std::optional<std::int64_t> damageTypePosition(const std::string& word, bool ignoringCase) {
  const std::vector<std::string> names = DnDDamageTypes::actions().officialNames();
  if (!ignoringCase) return positionOf(names, [&word](const std::string& name) { return name == word; });
  const std::string lowered = foundation::lowercased(word);
  return positionOf(names,
                    [&lowered](const std::string& name) { return foundation::lowercased(name) == lowered; });
}

} // namespace

// Starts from the defaults and overwrites a column only when its word is recognised, so one bad
// word leaves the others intact: "2 d7 Fire" gives 2, 0, 0, 50. Any other word count than three or
// four returns the defaults before anything is logged.
std::vector<std::int64_t> Quorin::actions::getDamageTypeIndices(std::string_view damageTypeString) const {
  std::vector<std::int64_t> positions{0, 0, 0, kNoModifierPosition};
  const std::vector<std::string> words = damageWordsOf(damageTypeString);
  if (words.size() != 3 && words.size() != 4) return positions;
  const bool hasModifier = words.size() == 4;
  foundation::log("split count " + std::to_string(words.size()) +
                  " damage string : " + std::string(damageTypeString));

  if (const auto count = numberWithin(words[countColumn], 0, kMostDice)) positions[countColumn] = *count;
  const std::vector<std::string> dieNames = DnDDice::actions().standardDiceNames();
  const std::string& dieWord = words[dieColumn];
  if (const auto die = positionOf(dieNames, [&dieWord](const std::string& name) { return name == dieWord; }))
    positions[dieColumn] = *die;
  if (const auto type = damageTypePosition(words[damageTypeColumn], hasModifier))
    positions[damageTypeColumn] = *type;
  if (hasModifier) {
    // The shift keeps positions from going negative: +3 becomes 53 and -50 becomes 0.
    if (const auto modifier = numberWithin(words[modifierColumn], -kModifierBound, kModifierBound))
      positions[modifierColumn] = *modifier + kModifierBound;
  }
  return positions;
}

// Builds the roll from positions, not words, so an unrecognised word turns into the entry at its
// default position. "2d6 fire" is two words and gives zero dice of the first standard die, while
// blank text never gets that far and has 0 faces and no damage type.
std::shared_ptr<VLDiceRoll> Quorin::actions::getDiceRollFrom(std::string_view damageTypeString) const {
  if (isBlank(damageTypeString)) {
    return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(0, 0, 0), DnDDamageTypes::none,
                                        std::nullopt);
  }
  const std::vector<std::int64_t> positions = getDamageTypeIndices(damageTypeString);
  const auto at = [&positions](DamageColumn column) { return static_cast<std::size_t>(positions[column]); };
  // The position was found in standardDiceNames, and the damage type's in officialNames. The
  // unchecked indexing here therefore needs the value lists to match those name lists in order and
  // length.
  const std::int64_t faces = DnDDice::actions().standardDiceValues()[at(dieColumn)];
  const DnDDamageTypes type = DnDDamageTypes::constants::officialDamageTypes()[at(damageTypeColumn)];
  // Subtracting the bound undoes the shift: 53 gives +3, and the default 50 gives 0.
  auto dice =
      std::make_shared<VLDice>(positions[countColumn], faces, positions[modifierColumn] - kModifierBound);
  return std::make_shared<VLDiceRoll>(std::move(dice), type, std::nullopt);
}

} // namespace quorin
