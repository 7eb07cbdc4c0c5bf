/*
 * Answers questions about a class, such as its skills, saving throws, equipment and levels, from
 * either a stored home-made class or a built-in one. Most queries hand two readers to the answer
 * helper, which picks the source and supplies a default when there is none. The stored readers
 * turn text or flag fields into typed values, while the built-in readers mostly pass on what the
 * framework class returns. Tools and the weapon effect choose their source by their own rules, so
 * a change to the helper does not reach them.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/stored_ability_flags.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"

#include <utility>

namespace velmora {

namespace {

using quorin::DnDClasses;

/// The stored class's answer when home-made, the built-in class's otherwise, else `fallback`.
template <class Value, class Stored, class BuiltIn>
Value answer(const UVLClass& uvlClass, Stored fromStored, BuiltIn fromBuiltIn, Value fallback = {}) {
  // The flag alone decides here: a home-made class whose stored object is gone gives the fallback
  // and does not go on to classSTD, even if that is set.
  if (uvlClass.isCustom) {
    const CustomPClass* stored = uvlClass.liveCustomClass();
    return stored ? fromStored(*stored) : fallback;
  }
  return uvlClass.classSTD ? fromBuiltIn(*uvlClass.classSTD) : fallback;
}

// Items that getEquipmentFrom cannot wrap are left out, so the result may be shorter than the
// input; the order is kept.
std::vector<UVLEquipment> wrapped(const std::vector<quorin::DnDEquipment>& equipment) {
  std::vector<UVLEquipment> items;
  for (const quorin::DnDEquipment item : equipment)
    if (auto wrappedItem = getEquipmentFrom(std::optional<quorin::DnDEquipment>(item)))
      items.push_back(std::move(*wrappedItem));
  return items;
}

// A missing text is read as an empty one. Names without matching equipment are dropped: "Thieves'
// Tools, Nothing" gives one item.
std::vector<UVLEquipment> storedToolProficiencies(const CustomPClass& stored) {
  return getEquipmentFrom(quorin::commaList(stored.toolProficiencies().value_or("")));
}

// Keeps text order and repeats, and drops unknown names: "Dagger, Sky Lance, dagger" gives dagger
// twice.
std::vector<quorin::DnDEquipment> weaponsNamedIn(const std::optional<std::string>& text) {
  std::vector<quorin::DnDEquipment> weapons;
  for (const std::string& piece : quorin::commaList(text.value_or("")))
    if (const auto weapon = quorin::DnDEquipment::actions().getEquipmentFrom(piece))
      weapons.push_back(*weapon);
  return weapons;
}

// Rebuilds the framework's proficiency as the app's own effect type, with no level set. A null
// result means that the built-in class has no proficiency object, so callers must check for it.
std::shared_ptr<VLSEEquipmentProficiency> builtInWeaponProficiency(DnDClasses builtIn) {
  const auto standard = builtIn.weaponProficiencyObject();
  if (!standard) return nullptr;
  auto effect =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  effect->weaponCombinations = standard->weaponCombinations;
  effect->equipment = wrapped(standard->equipment);
  return effect;
}

} // namespace

platform::graphics::Image UVLClass::icon() const {
  const quorin::ZiVUzeri fallback = quorin::ZiVUzeri::defaultCharacter;
  // The default icon is needed at two points: inside the readers when the index or name finds no
  // icon, and as the last argument when the class has no source at all.
  return answer<quorin::ZiVUzeri>(
             *this,
             [&](const CustomPClass& stored) {
               return quorin::ZiVUzeri::actions()
                   .getIconFromClassIndex(stored.iconIndex())
                   .value_or(fallback);
             },
             [&](DnDClasses builtIn) {
               return quorin::ZiVUzeri::actions().getIconFrom(builtIn.proper()).value_or(fallback);
             },
             fallback)
      .icon();
}

std::vector<quorin::DnDSkills> UVLClass::selectSkills() const {
  return answer<std::vector<quorin::DnDSkills>>(
      *this, [](const CustomPClass& stored) { return getSkillsFrom(stored.skills()); },
      [](DnDClasses builtIn) { return builtIn.selectSkills(); });
}

std::vector<quorin::DnDStats> UVLClass::savingThrows() const {
  return answer<std::vector<quorin::DnDStats>>(
      *this, [](const CustomPClass& stored) { return statIndexes(stored.savingThrows()); },
      [](DnDClasses builtIn) { return builtIn.savingThrows(); });
}

std::vector<quorin::DnDStats> UVLClass::primaryStats() const {
  return answer<std::vector<quorin::DnDStats>>(
      *this, [](const CustomPClass& stored) { return statIndexes(stored.primaryStats()); },
      [](DnDClasses builtIn) { return builtIn.primaryStats(); });
}

std::vector<quorin::DnDStats> UVLClass::secondaryStats() const {
  return answer<std::vector<quorin::DnDStats>>(
      *this, [](const CustomPClass& stored) { return statIndexes(stored.secondaryStats()); },
      [](DnDClasses builtIn) { return builtIn.secondaryStats(); });
}

std::vector<quorin::DnDArmorType> UVLClass::armorProficiencies() const {
  return answer<std::vector<quorin::DnDArmorType>>(
      *this, [](const CustomPClass& stored) { return armorTypes(stored.armorProficiencies()); },
      [](DnDClasses builtIn) { return builtIn.armorProficiencies(); });
}

// A live stored class wins and classSTD is the second choice; isCustom is not looked at here. With
// neither, the result is null.
std::shared_ptr<VLSEEquipmentProficiency> UVLClass::weaponProficiencyEffect() const {
  if (const CustomPClass* stored = liveCustomClass())
    return makeEquipmentProficiencyEffect(stored->weaponProficiencies());
  return classSTD ? builtInWeaponProficiency(*classSTD) : nullptr;
}

std::vector<quorin::DnDEquipment> UVLClass::weaponProficiencies() const {
  return answer<std::vector<quorin::DnDEquipment>>(
      *this,
      [](const CustomPClass& stored) {
        // Simple weapons come before martial ones, and a weapon named in both texts appears twice
        // because the lists are simply joined.
        std::vector<quorin::DnDEquipment> weapons = weaponsNamedIn(stored.simpleWep());
        for (const quorin::DnDEquipment weapon : weaponsNamedIn(stored.martialWep()))
          weapons.push_back(weapon);
        return weapons;
      },
      [](DnDClasses builtIn) { return builtIn.weaponProficiencies(); });
}

std::vector<UVLEquipment> UVLClass::toolProficiencies() const {
  // classSTD is tested before anything else, so an object that carries both a built-in and a
  // stored class gives the built-in tools even when isCustom is true.
  if (classSTD) return wrapped(classSTD->toolProficiencyOptions());
  // This path does not go through liveCustomClass, so the null and deleted checks have to be made
  // here before the text is read.
  return customClass && !customClass->isDeleted() ? storedToolProficiencies(*customClass)
                                                  : std::vector<UVLEquipment>{};
}

std::vector<UVLEquipment> UVLClass::freeToolProficiencies() const {
  if (classSTD) return wrapped(classSTD->freeToolProficiencies());
  // Reached only without a built-in class. The stored class's one tool list then serves both
  // queries.
  return toolProficiencies();
}

std::vector<std::string> UVLClass::startingEquipment() const {
  return answer<std::vector<std::string>>(
      *this,
      [](const CustomPClass& stored) {
        const auto text = stored.startingEquipment();
        // Entries are split by storedList and not by commas, so one option may itself contain a
        // comma; "A pack##Two daggers" gives two options.
        return text ? quorin::storedList(*text) : std::vector<std::string>{};
      },
      [](DnDClasses builtIn) {
        std::vector<std::string> options;
        // The built-in list can hold empty options, which must be skipped before readable() is
        // called on them.
        for (const auto& option : builtIn.startingEquipment())
          if (option) options.push_back(option->readable());
        return options;
      });
}

// Empty only when the class has no source; a stored number is passed on as it is, zero included.
std::optional<std::int64_t> UVLClass::hitDice() const {
  return answer<std::optional<std::int64_t>>(
      *this, [](const CustomPClass& stored) { return std::optional<std::int64_t>(stored.hitDice()); },
      [](DnDClasses builtIn) { return std::optional<std::int64_t>(builtIn.hitDice()); });
}

std::vector<quorin::DnDLevels> UVLClass::levelIncreases() const {
  return answer<std::vector<quorin::DnDLevels>>(
      *this,
      [](const CustomPClass& stored) {
        std::vector<quorin::DnDLevels> levels;
        // Text order is kept, so "12, 4, 8" gives 12, 4, 8. One piece that is not a number empties
        // the whole list ("4, 8, x" gives none), while a number that is no level drops out alone
        // ("4, 25" gives 4).
        for (const std::int64_t value : quorin::intList(stored.abScoreLevels().value_or("")))
          if (const auto level = quorin::DnDLevels::actions().getLevelFrom(value)) levels.push_back(*level);
        return levels;
      },
      [](DnDClasses builtIn) { return builtIn.levelIncreases(); });
}

std::int64_t UVLClass::subclassUnlockLevel() const {
  // One above level 20, so a comparison with a level from 1 to 20 never reaches it. It stands both
  // for a class without a source and for a stored class without an unlock level.
  constexpr std::int64_t kNever = 21;
  return answer<std::int64_t>(
      *this,
      [](const CustomPClass& stored) {
        // Zero and negative values count as not set and become 21; a stored 2 stays 2.
        return stored.subclassUnlock() > 0 ? std::int64_t{stored.subclassUnlock()} : kNever;
      },
      [](DnDClasses builtIn) { return builtIn.subclassUnlockLevel(); }, kNever);
}

std::string UVLClass::skillsText() const {
  // These stay empty and 0 when a home-made class has lost its stored object, or when there is no
  // class of either kind, so the formatter still gets valid input.
  std::vector<quorin::DnDSkills> free;
  std::int64_t count = 0;
  if (isCustom) {
    if (const CustomPClass* stored = liveCustomClass()) {
      free = getSkillsFrom(stored->freeSkills());
      count = stored->numSkillProf();
    }
  } else if (classSTD) {
    // Built-in classes set only the count, leaving the free skills empty; the rogue, for example,
    // passes 4.
    count = classSTD->numSkills();
  }
  // selectSkills picks its source by the same flag, so the count and the skills to choose from
  // belong to the same class.
  return quorin::DnDSkills::actions().getReadableFrom(free, count, selectSkills());
}

} // namespace velmora
