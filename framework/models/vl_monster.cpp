#include "framework/models/vl_monster.h"

#include "framework/data/monsters/dnd_monster.h"

#include <utility>

namespace quorin {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::shared_ptr<VLDice> diceOrEmpty(std::shared_ptr<VLDice> dice) {
  return dice ? std::move(dice) : std::make_shared<VLDice>();
}

} // namespace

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

std::string VLMonster::attributesString() const {
  std::string text = "Attributes";
  text += kLineBreak;
  for (const VLMonsterAttribute& trait : monsterTraits_) {
    text += trait.cleanReadable();
    text += kLineBreak;
  }
  return text;
}

std::string VLMonster::actionsString() const {
  std::string text = "Actions";
  text += kLineBreak;
  for (const VLMonsterAction& action : actions_) {
    text += action.cleanReadable();
    text += kLineBreak;
    text += kLineBreak;
  }
  return text;
}

} // namespace quorin
