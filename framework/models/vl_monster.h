#pragma once

// The stat block of a monster as the fifth-edition rules print it: name, challenge rating, sizes,
// creature type, alignments, armour class, hit points, speeds, ability scores, the lines before
// the actions, the actions, legendary actions and reactions, and the book and page it comes from.

#include "framework/models/dnd_monster_races.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/models/vl_monster_movement.h"
#include "framework/models/vl_monster_stats.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_sizes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// A plain value; every field is fixed at creation. The hit dice are a shared dice object, so a
/// copy of a monster holds the same one.
class VLMonster {
public:
  VLMonster(std::string name, double challengeRating, std::int64_t experiencePoints,
            std::vector<DnDSizes> sizes, DnDMonsterRaces race, std::vector<DnDAlignment> alignments,
            std::int64_t ac, std::string acString, std::int64_t hp, std::shared_ptr<VLDice> hpDice,
            VLMonsterMovement movement, VLMonsterStats stats, std::vector<VLMonsterAttribute> monsterTraits,
            std::vector<VLMonsterAction> actions, std::vector<VLMonsterAction> legendaryActions,
            std::vector<VLMonsterAction> reactions, DnDBooks book, std::int64_t page);

  const std::string& name() const { return name_; }
  /// 0.125, 0.25 and 0.5 for the fractional ratings.
  double challengeRating() const { return challengeRating_; }
  std::int64_t experiencePoints() const { return experiencePoints_; }
  /// One size, or several for a monster that can be more than one.
  const std::vector<DnDSizes>& sizes() const { return sizes_; }
  DnDMonsterRaces race() const { return race_; }
  const std::vector<DnDAlignment>& alignments() const { return alignments_; }
  std::int64_t ac() const { return ac_; }
  /// The note beside the armour class ("natural armor, shield"); may be empty.
  const std::string& acString() const { return acString_; }
  /// Average hit points.
  std::int64_t hp() const { return hp_; }
  /// Never null: a null expression given at creation becomes an empty one.
  const std::shared_ptr<VLDice>& hpDice() const { return hpDice_; }
  const VLMonsterMovement& movement() const { return movement_; }
  const VLMonsterStats& stats() const { return stats_; }
  /// The lines before the actions, in block order: headed lines and named traits.
  const std::vector<VLMonsterAttribute>& monsterTraits() const { return monsterTraits_; }
  const std::vector<VLMonsterAction>& actions() const { return actions_; }
  const std::vector<VLMonsterAction>& legendaryActions() const { return legendaryActions_; }
  const std::vector<VLMonsterAction>& reactions() const { return reactions_; }
  DnDBooks book() const { return book_; }
  std::int64_t page() const { return page_; }

  /// "1/8", "1/4", "1/2", "3/4", or the whole number with the fraction dropped ("2"); callers add
  /// the experience points.
  std::string challengeRatingString() const;
  /// "Attributes" and then one "name - description" line per trait, each line ended by CR LF.
  std::string attributesString() const;
  /// "Actions" and CR LF, then one paragraph per action (not legendary actions or reactions), each
  /// followed by a blank line.
  std::string actionsString() const;

private:
  std::string name_;
  double challengeRating_;
  std::int64_t experiencePoints_;
  std::vector<DnDSizes> sizes_;
  DnDMonsterRaces race_;
  std::vector<DnDAlignment> alignments_;
  std::int64_t ac_;
  std::string acString_;
  std::int64_t hp_;
  std::shared_ptr<VLDice> hpDice_;
  VLMonsterMovement movement_;
  VLMonsterStats stats_;
  std::vector<VLMonsterAttribute> monsterTraits_;
  std::vector<VLMonsterAction> actions_;
  std::vector<VLMonsterAction> legendaryActions_;
  std::vector<VLMonsterAction> reactions_;
  DnDBooks book_;
  std::int64_t page_;
};

} // namespace quorin
