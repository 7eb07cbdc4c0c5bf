#pragma once

// A monster, built-in or home-made: every value and text of its stat block, read afresh from the
// built-in record or the stored entity on each call. Shared by reference (std::shared_ptr).
//
// A wrapper whose source is absent (or whose stored entity was deleted) answers fixed fallbacks.
// Two members write: `alignments` and `sizes` give an old stored monster that lacks its flag
// record a new one made from its single alignment or size text, and save the store.

#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_monster_action.h"
#include "framework/models/vl_monster_attribute.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_alignment.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_source_type.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CustomPMonsterAction;

class UVLMonster {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDMonster> monster;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPMonster* customMonster = nullptr;

  std::vector<UVLTag> tags() const;
  /// A new content object of kind monster whose payload is a copy of this wrapper.
  UVLObjectPtr asObject() const;
  /// "error" when the source or its name is missing.
  std::string name() const;
  /// "lawful evil, large dragon"; may repair the stored alignment and size records.
  std::string sizeTypeAlignment() const;
  /// `sizeTypeAlignment()` with every word capitalised: "Lawful Evil, Large Dragon".
  std::string capitalizedSizeTypeAlignment() const;
  std::string challengeRatingString() const;
  /// Speed, climb, fly, hover, burrow, swim; -1 for a movement the monster lacks.
  std::vector<std::int64_t> movementValues() const;
  std::string race() const;
  /// The traits' readable lines and a home-made monster's description; none when empty.
  std::optional<std::string> traitsDescription() const;
  std::vector<quorin::VLMonsterAttribute> traits() const;
  /// Traits as plain actions, then actions, bonus actions, reactions and legendary actions.
  std::vector<quorin::VLMonsterAction> allActions() const;
  bool isSpellcaster() const;
  std::vector<quorin::VLMonsterAction> actions() const;
  std::vector<quorin::VLMonsterAction> bonusActions() const;
  std::string legendaryActionDescription() const;
  std::vector<quorin::VLMonsterAction> legendaryActions() const;
  std::vector<quorin::VLMonsterAction> reactions() const;
  std::optional<quorin::DnDAlignment> alignment() const;
  /// May give a stored monster its missing alignment record (and save).
  std::vector<quorin::DnDAlignment> alignments() const;
  std::string hitPointsText() const;
  /// None when the monster has no hit dice.
  std::shared_ptr<quorin::VLDice> hitDice() const;
  std::optional<std::int64_t> hitPoints() const;
  std::string speedText() const;
  std::string armorClassText() const;
  std::string armorClassNote() const;
  std::optional<quorin::DnDSizes> size() const;
  /// May give a stored monster its missing size record (and save).
  std::vector<quorin::DnDSizes> sizes() const;
  std::int64_t dexterityModifier() const;
  /// Strength, dexterity, constitution, intelligence, wisdom, charisma.
  std::vector<std::int64_t> stats() const;
  std::shared_ptr<quorin::VLSource> source() const;
  std::optional<quorin::DnDSourceType> sourceType() const;
  /// The hash of the name, lower-cased and trimmed.
  std::size_t hashValue() const;

  /// Equal when the names, lower-cased and trimmed, are equal, whatever the sources.
  friend bool operator==(const UVLMonster& lhs, const UVLMonster& rhs);

private:
  /// The stored entity when it is read and still alive.
  CustomPMonster* stored() const;
  /// The entity whatever `isCustom` says, when present and alive.
  CustomPMonster* anyStored() const;
};

/// Gives every stored monster that lacks its size or alignment record (kept from before those
/// records were) the records its single size and alignment texts name, all in one save. Monster
/// lists call it as they load, so that the reads made while typing or drawing write nothing.
void repairOldStoredMonsters();

/// The action a stored monster action reads as; none for no entity.
std::optional<quorin::VLMonsterAction> convert(const CustomPMonsterAction* customMonsterAction);

} // namespace velmora

template <>
struct std::hash<velmora::UVLMonster> {
  std::size_t operator()(const velmora::UVLMonster& monster) const noexcept { return monster.hashValue(); }
};
