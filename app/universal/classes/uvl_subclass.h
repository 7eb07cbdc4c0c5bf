#pragma once

// A subclass, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once. Two subclasses
// are equal, and hash alike, when their names are equal once lower-cased and trimmed.

#include "app/universal/classes/detail_table.h"
#include "app/universal/content_kind/content_summary.h"
#include "app/universal/forward.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_spell_table.h"
#include "platform/graphics/color.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UVLSubclass {
public:
  using List = std::vector<std::shared_ptr<UVLSubclass>>;
  using Completion = std::function<void(const List& subclasses)>;

  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSubclasses> subclass;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSubclass* customSubclass = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;

  /// The stored name or the built-in full title; "error" without one.
  std::string name() const;
  /// The name lower-cased, then trimmed: what equality and hashing compare.
  std::string normalizedName() const;
  /// The parent class's colour; an orange without a parent.
  platform::graphics::Color color() const;
  /// A new wrapper over the parent class: the built-in parent, the stored home-made parent or the
  /// built-in class the stored class name designates; none when there is none.
  std::shared_ptr<UVLClass> parentClass() const;
  /// Stored: its tags, then "Type: Subclass". Built-in: its rules tags, "Hardcoded Content" and
  /// "Type: Subclass". Empty without a source.
  std::vector<UVLTag> tags() const;
  /// A new universal object of kind subclass carrying a copy of this wrapper.
  UVLObjectPtr asObject() const;
  /// The filled cache as it is; otherwise new containers of the subclass's features, parents set,
  /// by level then name. Does not fill the cache.
  UVLFeatureContainerList features() const;

  /// The stored entity when the wrapper reads it and it is still there; null otherwise.
  CustomPSubclass* liveCustomSubclass() const;

  // Spellcasting of a home-made subclass: a subclass has a spell table when it is home-made, its
  // entity exists and its stored table converts. Built-in subclasses have none.

  /// The stored spell table converted; none without one.
  std::shared_ptr<quorin::VLSpellTable> spellTable() const;
  /// The built-in classes of the table's spell lists, then the stored classes whose lists it uses;
  /// empty without a spell table.
  std::vector<std::shared_ptr<UVLClass>> spellcastingClasses() const;
  /// The table as rows; none without a spell table.
  std::optional<std::vector<quorin::VLRow>> spellTableRows() const;
  /// The spells the features add through expanded-spell-list effects, per feature without repeats.
  std::vector<UVLSpell> expandedSpells() const;
  /// Without a spell table the expanded spells. With one: the custom spell list or every spell the
  /// spellcasting classes can cast, then the expanded spells, by spell level (stable).
  std::vector<UVLSpell> spells() const;
  /// Ability, caster type, spell lists, save DC and attack bonus; none without a spell table.
  std::optional<std::string> spellTableText() const;

  // Detail texts, self-test record and export dependencies.

  /// The spell table (when it has rows and a text), then every named table effect of the features.
  std::vector<DetailTable> detailTables() const;
  /// The features' descriptions, the spells section and (home-made) the additional information,
  /// headings in the medium font unless `plain`.
  std::string descriptionSections(bool plain) const;
  ContentSummary contentSummary() const;
  /// Home-made only: the stored spells the features' spell-list effects name; none when empty.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  /// Home-made only: the home-made variants and granted features of the home-made features; none
  /// when empty.
  std::optional<std::vector<CustomPFeature*>> nestedCustomFeatures() const;

  /// Every built-in and stored subclass, by name.
  static List allSubclasses();
  /// The same list, fetched now and handed to `completion` on a later turn of the main queue.
  static void getCustomSubclasses(Completion completion);
  /// For each name in order, the first subclass of `subclasses` whose name (or, built-in, short
  /// name) matches it lower-cased and trimmed; delivered on a later turn of the main queue.
  static void getSubclassesFrom(const std::vector<std::string>& names, const List& subclasses,
                                Completion completion);
};

bool operator==(const UVLSubclass& lhs, const UVLSubclass& rhs);

/// Sorts `subclasses` in place by name, stable.
void sortSubclassesByName(UVLSubclass::List& subclasses);

} // namespace velmora

template <>
struct std::hash<velmora::UVLSubclass> {
  std::size_t operator()(const velmora::UVLSubclass& subclass) const {
    return std::hash<std::string>{}(subclass.normalizedName());
  }
};
