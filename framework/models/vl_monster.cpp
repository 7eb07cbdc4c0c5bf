/*
 * Stores a monster's stat block and turns parts of it into display text. The constructor moves the
 * texts and lists into place and replaces null hit dice. The rating text comes from the shared
 * DnDMonster actions, while the two section builders walk their lists in stored order and take the
 * markup-free form of each entry.
 */
#include "framework/models/vl_monster.h"

#include "framework/data/monsters/dnd_monster.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace quorin {

VLMonster::VLMonster(std::string name, double challengeRating, std::int64_t experiencePoints,
                     std::vector<DnDSizes> sizes, DnDMonsterRaces race, std::vector<DnDAlignment> alignments,
                     std::int64_t ac, std::string acString, std::int64_t hp, std::shared_ptr<VLDice> hpDice,
                     VLMonsterMovement movement, VLMonsterStats stats,
                     std::vector<VLMonsterAttribute> monsterTraits, std::vector<VLMonsterAction> actions,
                     std::vector<VLMonsterAction> legendaryActions, std::vector<VLMonsterAction> reactions,
                     DnDBooks book, std::int64_t page)
    : name_(std::move(name)), challengeRating_(challengeRating), experiencePoints_(experiencePoints),
      sizes_(std::move(sizes)), race_(race), alignments_(std::move(alignments)), ac_(ac),
      acString_(std::move(acString)), hp_(hp), hpDice_(diceOrEmpty(std::move(hpDice))), movement_(movement),
      stats_(stats), monsterTraits_(std::move(monsterTraits)), actions_(std::move(actions)),
      legendaryActions_(std::move(legendaryActions)), reactions_(std::move(reactions)), book_(book),
      page_(page) {}

std::string VLMonster::challengeRatingString() const {
  return DnDMonster::actions().challengeRatingStringFrom(challengeRating_);
}

// Without traits the result is the heading and its line break alone.
std::string VLMonster::attributesString() const {
  std::string text = "Attributes";
  text += kTextLineBreak;
  for (const VLMonsterAttribute& trait : monsterTraits_) {
    text += trait.cleanReadable();
    text += kTextLineBreak;
  }
  return text;
}

std::string VLMonster::actionsString() const {
  std::string text = "Actions";
  text += kTextLineBreak;
  for (const VLMonsterAction& action : actions_) {
    text += action.cleanReadable();
    text += kTextLineBreak;
    // The second break makes the blank line, and the last action gets one as well. A single action
    // "Dodge" with no description or attack gives "Actions\r\nDodge\r\n\r\n".
    text += kTextLineBreak;
  }
  return text;
}

} // namespace quorin
