#pragma once

// A class, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once. Two classes are
// equal, and hash alike, when their names are equal once trimmed and lower-cased.

#include "app/universal/content_kind/content_summary.h"
#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/models/vl_spell_table.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSEEquipmentProficiency;

class UVLClass {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDClasses> classSTD;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPClass* customClass = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;

  /// The stored name or the built-in display name; "error" without one.
  std::string name() const;
  /// The name trimmed, then lower-cased: what equality and hashing compare.
  std::string normalizedName() const;
  /// The stored colour index's colour or the built-in class colour; light grey without a source.
  platform::graphics::Color color() const;
  /// The stored table converted, or the built-in one; none without either.
  std::shared_ptr<quorin::VLSpellTable> spellTable() const;
  /// Stored: its tags, then the class kind tag. Built-in: its rules tags, the built-in content tag
  /// and the class kind tag. Empty without a source.
  std::vector<UVLTag> tags() const;
  // What the class offers a character. Each answers from the stored class when home-made, from the
  // built-in class otherwise, and an empty or absent value without either.
  platform::graphics::Image icon() const;
  std::vector<quorin::DnDSkills> selectSkills() const;
  std::vector<quorin::DnDStats> savingThrows() const;
  std::vector<quorin::DnDStats> primaryStats() const;
  std::vector<quorin::DnDStats> secondaryStats() const;
  std::vector<quorin::DnDArmorType> armorProficiencies() const;
  /// A home-made class without its stored class falls back to the built-in branch (none there).
  std::shared_ptr<VLSEEquipmentProficiency> weaponProficiencyEffect() const;
  /// A home-made class's simple weapons, then its martial ones, as named in its texts.
  std::vector<quorin::DnDEquipment> weaponProficiencies() const;
  /// These two answer from the built-in class whenever there is one, whatever `isCustom` says.
  std::vector<UVLEquipment> toolProficiencies() const;
  std::vector<UVLEquipment> freeToolProficiencies() const;
  std::vector<std::string> startingEquipment() const;
  std::optional<std::int64_t> hitDice() const;
  /// Levels 1 to 20 of the stored text in its order; none at all when any item is no number.
  std::vector<quorin::DnDLevels> levelIncreases() const;
  /// 21 (never) without a positive level.
  std::int64_t subclassUnlockLevel() const;
  /// Free skills, then how many to pick from `selectSkills()`.
  std::string skillsText() const;
  /// A new universal object of kind class carrying a copy of this wrapper (same source, same cache).
  UVLObjectPtr asObject() const;

  /// The filled cache as it is; otherwise new containers of the class's features, parents set, by
  /// level then name. Does not fill the cache.
  UVLFeatureContainerList features() const;
  /// The class's subclasses by name: a home-made class's stored subclasses and the built-in ones it
  /// names; a built-in class's own and the stored subclasses that name it as their parent. With
  /// `withFeatures` each subclass's cache holds its prepared features.
  std::vector<std::shared_ptr<UVLSubclass>> subclasses(bool withFeatures) const;
  /// How many `subclasses` gives, without making them.
  std::size_t subclassCount() const;

  /// The stored entity when the wrapper reads it and it is still there; null otherwise.
  CustomPClass* liveCustomClass() const;

  /// The built-in classes of the spell table's spell lists, then (home-made) the stored classes
  /// whose lists it uses; empty without a spell table.
  std::vector<std::shared_ptr<UVLClass>> casterClasses() const;
  /// Every spell (built-in and stored) that names no caster class or one of the caster classes (this
  /// class when it has none), of the given levels when some are given; by spell level (stable).
  std::vector<UVLSpell> availableSpells(const std::optional<std::vector<std::int64_t>>& levels) const;
  /// The spells the features add through expanded-spell-list effects, per feature without repeats.
  std::vector<UVLSpell> expandedSpells() const;
  /// Home-made only: the stored spells that the spell-list effects of the class's and its
  /// subclasses' features name, each once; none when empty.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  /// Home-made only: the home-made variants and granted features of the home-made features of its
  /// subclasses, then of its own; none when empty.
  std::optional<std::vector<CustomPFeature*>> customFeaturesForExport() const;
  /// What the developer self-tests count of the class.
  ContentSummary contentSummary() const;

  using List = std::vector<std::shared_ptr<UVLClass>>;
  /// The open-content built-in classes and the stored ones, as asked, by name; with `withFeatures`
  /// each class's cache holds its prepared features.
  static List allClasses(bool includeBuiltIn, bool includeCustom, bool withFeatures);
  /// `allClasses(true, true, false)` with its stored classes fetched already, as it fetches them.
  static List allClasses(const std::vector<CustomPClass*>& stored);
  /// The same list, the stored classes fetched now, handed to `completion` on a later turn of the
  /// main queue.
  static void getAllClasses(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                            std::function<void(const List& classes)> completion);
};

/// `subclassCount()` of the built-in `builtInClass` when the home-made subclasses are `homeMade` (as
/// `getCustomSubclasses` gives them): one read for every built-in class of a list.
std::size_t builtInSubclassCount(quorin::DnDClasses builtInClass,
                                 const std::vector<CustomPSubclass*>& homeMade);

/// The built-in classes of `table`'s spell lists, in list order, then the given stored classes.
UVLClass::List casterClassesFrom(const quorin::VLSpellTable& table,
                                 const std::vector<CustomPClass*>& storedCasters);

/// Sorts `classes` in place by name (plain text order), stable.
void sortClassesByName(UVLClass::List& classes);

bool operator==(const UVLClass& lhs, const UVLClass& rhs);
/// True when `classes` holds a class equal to `uvlClass` (the same name once trimmed and lower-cased).
bool contains(const std::vector<std::shared_ptr<UVLClass>>& classes, const UVLClass& uvlClass);

} // namespace velmora

template <>
struct std::hash<velmora::UVLClass> {
  std::size_t operator()(const velmora::UVLClass& uvlClass) const {
    return std::hash<std::string>{}(uvlClass.normalizedName());
  }
};
