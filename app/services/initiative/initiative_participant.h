#pragma once

// One row of the initiative tracker: a party character, a monster (built-in or home-made, alone or
// standing for a group) or a custom entry, mirrored into a stored `CDInitiativeParticipant` row.
// Every change made through the setters is written to that row and saved at once, so leaving the
// tracker loses nothing. Held by `std::shared_ptr`: the tracker keeps one object per row.
//
// Stored numbers are 16-bit: a value outside −32768…32767 is clamped to the nearest edge on its
// way into the row, never wrapped or refused, and the object keeps the same clamped value so it
// shows what is stored.

#include "app/store/velmora_model.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/rules/dnd_conditions.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class InitiativeParticipant {
public:
  /// The values of the full initialiser; absent numbers stay absent.
  struct Fields {
    std::string name{};
    std::int64_t initiative = 0;
    CampaignCharacter* character = nullptr;
    std::shared_ptr<UVLMonster> npc{};
    std::int64_t colorIndex = 0;
    bool state = false;
    std::vector<quorin::DnDConditions> conditions{};
    std::int64_t hitpoints = 0;
    bool isGrouped = false;
    std::int64_t groupCount = 1;
    std::optional<std::int64_t> armorClass{};
    std::optional<std::int64_t> tempHitpoints{};
    std::optional<std::int64_t> totalHitpoints{};
    std::optional<std::int64_t> cover{};
  };

  /// The full initialiser: keeps the values, creates the stored row named `fields.name`, and adds it
  /// to `session` and saves when one is given. Without one the row is left unattached and unsaved,
  /// for the caller to save with what it attaches the row to: saved alone, a program killed before
  /// that save would leave a row of nothing (and an encounter being built without its creatures).
  InitiativeParticipant(const Fields& fields, Session* session);
  /// Rebuilds the participant of a stored row, which becomes `cd`. A party character's current
  /// hit points are taken from the character (−1 read as 0) and written back into the row.
  explicit InitiativeParticipant(CDInitiativeParticipant& saved);
  InitiativeParticipant(const InitiativeParticipant&) = delete;
  InitiativeParticipant& operator=(const InitiativeParticipant&) = delete;

  /// A blank custom entry of `session` with a fresh row, a random colour and its turn still to take.
  static std::shared_ptr<InitiativeParticipant> newCustomParticipant(
      Session& session,
      platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());

  /// The display name: the character's name; a monster's stored label, else the monster's own name;
  /// a custom entry's stored name; "ERR" without character, monster or row.
  std::string name() const;

  bool state() const { return state_; }
  void setState(bool state);
  std::int64_t initiative() const { return initiative_; }
  void setInitiative(std::int64_t initiative);
  CampaignCharacter* character() const { return character_; }
  const std::shared_ptr<UVLMonster>& npc() const { return npc_; }
  std::int64_t colorIndex() const { return colorIndex_; }
  void setColorIndex(std::int64_t colorIndex);
  const std::vector<quorin::DnDConditions>& conditions() const { return conditions_; }
  void setConditions(std::vector<quorin::DnDConditions> conditions);
  std::int64_t hitpoints() const { return hitpoints_; }
  /// Also the linked character's current hit points.
  void setHitpoints(std::int64_t hitpoints);
  std::optional<std::int64_t> totalHitpoints() const { return totalHitpoints_; }
  /// None changes the object only; the row keeps its value.
  void setTotalHitpoints(std::optional<std::int64_t> totalHitpoints);
  std::optional<std::int64_t> tempHitpoints() const { return tempHitpoints_; }
  /// None changes the object only.
  void setTempHitpoints(std::optional<std::int64_t> tempHitpoints);
  std::optional<std::int64_t> armorClass() const { return armorClass_; }
  /// Also the linked character's armour class. None changes the object only.
  void setArmorClass(std::optional<std::int64_t> armorClass);
  /// Current and temporary hit points after `amount` of damage, which temporary hit points take
  /// first; current hit points have no lower bound.
  struct AfterDamage {
    std::int64_t hitpoints = 0;
    std::optional<std::int64_t> tempHitpoints;
  };
  AfterDamage afterDamage(std::int64_t amount) const;
  /// 1 half cover, 2 three-quarters cover, anything else none.
  std::optional<std::int64_t> cover() const { return cover_; }
  /// None changes the object only.
  void setCover(std::optional<std::int64_t> cover);
  /// The stored row this object mirrors; its identity is the participant's identity in a list.
  CDInitiativeParticipant* cd() const { return cd_; }

  /// A new row in the view context holding every value and the display name; not attached to a
  /// session or encounter and not saved.
  CDInitiativeParticipant& makeStored() const;
  /// A new row like `makeStored()` without a name; none (and nothing made) when the participant
  /// already has a row.
  CDInitiativeParticipant* createStoredRow() const;

  bool isGrouped() const { return isGrouped_; }
  void setIsGrouped(bool isGrouped);
  std::int64_t groupCount() const { return groupCount_; }
  void setGroupCount(std::int64_t groupCount);
  /// Neither character nor monster; fixed when the object is built.
  bool isCustom() const { return isCustom_; }

  /// Armour class (none as 0) plus 2 for half cover and 5 for three-quarters cover.
  std::int64_t effectiveArmorClass() const;
  /// Rolls the monster's hit dice into current and total hit points; without dice, as
  /// `useAverageHitPoints`.
  void
  rollHitPoints(platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());
  /// The monster's listed hit points into current and total hit points; nothing without them.
  void useAverageHitPoints();

  /// Same kind (character, monster, custom) and the same display name. Rows of one list are told
  /// apart by `cd()`, since a tracker may hold two rows of one name.
  friend bool operator==(const InitiativeParticipant& lhs, const InitiativeParticipant& rhs);

private:
  /// The row to write through to: none without a row or once it is deleted.
  CDInitiativeParticipant* liveRow() const;
  void fillRow(CDInitiativeParticipant& row) const;
  void takeHitPoints(std::int64_t hitpoints);

  bool state_ = false;
  std::int64_t initiative_ = 0;
  CampaignCharacter* character_ = nullptr;
  std::shared_ptr<UVLMonster> npc_;
  std::int64_t colorIndex_ = 0;
  std::vector<quorin::DnDConditions> conditions_;
  std::int64_t hitpoints_ = 0;
  std::optional<std::int64_t> totalHitpoints_;
  std::optional<std::int64_t> tempHitpoints_;
  std::optional<std::int64_t> armorClass_;
  std::optional<std::int64_t> cover_;
  CDInitiativeParticipant* cd_ = nullptr;
  bool isGrouped_ = false;
  std::int64_t groupCount_ = 1;
  bool isCustom_ = false;
};

using InitiativeParticipantPtr = std::shared_ptr<InitiativeParticipant>;

} // namespace velmora
