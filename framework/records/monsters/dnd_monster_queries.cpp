// What the app asks of a built-in monster beyond its stat block: the colour of its challenge, its
// search words, a plain-text card, and the beasts in name order. Each builds the stat block.

#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

namespace {

/// Lower-cased words of a text with spaces, or the whole text lower-cased.
void appendWords(std::vector<std::string>& words, std::string_view text) {
  // An empty text has no space either, so it goes in as one empty word.
  if (text.find(' ') == std::string_view::npos) {
    words.push_back(platform::foundation::lowercased(text));
    return;
  }
  // Empty pieces, such as doubled spaces can leave, are dropped.
  for (const std::string& word : platform::foundation::split(text, " ")) {
    if (!word.empty()) words.push_back(platform::foundation::lowercased(word));
  }
}

/// The score's modifier, rounded down, with "+" only from 1 up.
std::string scoreModifierText(std::int64_t score) {
  const std::int64_t difference = score - 10;
  // Integer division cuts towards zero, so a negative difference is made positive, rounded up and
  // negated: 9 gives -((1 + 1) / 2) = -1, where -1 / 2 would give 0.
  const std::int64_t modifier = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);
  return (modifier >= 1 ? "+" : "") + std::to_string(modifier);
}

} // namespace

// challengeRating() reads the table row directly, so the colour needs no stat block.
platform::graphics::Color DnDMonster::color() const {
  return actions().colorFor(challengeRating());
}

// Race words come first, then name words, and repeats stay: a barbed devil gives devil, barbed,
// devil.
std::vector<std::string> DnDMonster::keywords() const {
  const VLMonster record = object();
  std::vector<std::string> words;
  const std::string type = record.race().proper();
  const bool namesDragon = record.race() == DnDMonsterRaces::dragon;
  // A race of the single word dragon is left out, so an adult blue dragon gives "dragon" once,
  // from its name.
  if (type.find(' ') != std::string::npos || !namesDragon) appendWords(words, type);
  appendWords(words, record.name());
  return words;
}

std::string DnDMonster::beastString() const {
  const VLMonster record = object();
  const VLMonsterStats& stats = record.stats();
  struct Score {
    std::string_view label;
    std::int64_t value;
  };
  const std::array<Score, 3> physical{{{"STR ", stats.str()}, {"DEX ", stats.dex()}, {"CON ", stats.con()}}};
  std::string text = record.name() + " - CR " + record.challengeRatingString();
  for (const Score& score : physical) {
    text += kTextLineBreak;
    text +=
        std::string(score.label) + std::to_string(score.value) + " (" + scoreModifierText(score.value) + ")";
  }
  text += std::string(kTextLineBreak) + std::string(kTextLineBreak) + "HP : " + std::to_string(record.hp()) +
          " (" + record.hpDice()->readable() + ")";
  text += std::string(kTextLineBreak) + "AC : " + std::to_string(record.ac()) + std::string(kTextLineBreak) +
          std::string(kTextLineBreak);
  text += record.attributesString();
  // The blank line belongs to the actions, so a card without them ends at the attributes.
  if (!record.actions().empty())
    text += std::string(kTextLineBreak) + std::string(kTextLineBreak) + record.actionsString();
  return text;
}

// Built on the first call and kept for the rest of the run; later calls return the same list.
const std::vector<DnDMonster>& DnDMonster::constant::beasts() {
  static const std::vector<DnDMonster> sorted = [] {
    struct Named {
      std::string name;
      DnDMonster monster;
    };
    std::vector<Named> named;
    // Relies on the beasts being one unbroken run of cases from ape to triceratops, both included.
    for (int position = ape; position <= triceratops; ++position) {
      const DnDMonster beast(static_cast<Case>(position));
      // The name is stored beside the case so that sorting compares strings and builds no stat
      // blocks.
      named.push_back({beast.object().name(), beast});
    }
    std::ranges::stable_sort(named, platform::foundation::NfcLess(), &Named::name);
    std::vector<DnDMonster> beasts;
    beasts.reserve(named.size());
    for (const Named& entry : named)
      beasts.push_back(entry.monster);
    return beasts;
  }();
  return sorted;
}

} // namespace quorin
