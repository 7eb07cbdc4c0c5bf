#pragma once

// The list links of home-made kinds: each kind's records saved one after another (record_save.h),
// ending in the list's result, each record with what it carries in one save. An eldritch
// invocation's own numbers are checked before the spells it carries are written, so that a refused
// invocation leaves none of them behind; a background's likewise before its features, a race's
// (its home-made subraces' too) before its subraces, languages and features, a class's (its
// home-made subclasses' too) before its subclasses, spells and caster classes, a magic item's
// before its base items.

#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/content-file/records/dnd_import_custom_monster.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_item.h"
#include "app/content-file/records/dnd_import_language.h"
#include "app/content-file/records/dnd_import_selection_group.h"
#include "app/content-file/records/dnd_import_weapon.h"
#include "app/content-file/save/record_children.h"
#include "app/content-file/save/record_save.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

/// The kinds whose records other records carry, for writing them inside their carriers' saves.
const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>& spellKind();
const HomeMadeKind<DnDImportWeapon, CustomPWeapon>& weaponKind();
const HomeMadeKind<DnDImportArmor, CustomPArmor>& armorKind();
const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& featureKind();

void saveSpells(std::vector<DnDImportCustomSpell> records, ImportProgress progress,
                ImportCompletion completion);
/// Spell list entries: a home-made spell saved as `saveSpells` saves it, a built-in one found by
/// name (former names too) or not found; nothing is written for a built-in entry.
void saveSpellEntries(std::vector<DnDImportSpell> entries, ImportProgress progress,
                      ImportCompletion completion);
/// Feature list entries: a home-made feature saved as `saveFeatures` saves it, a built-in feature
/// or feat found by name or not found.
void saveFeatureEntries(std::vector<DnDImportFeat> entries, ImportProgress progress,
                        ImportCompletion completion);
/// Languages: a home-made one saved over the stored language of its name or as new, refused when a
/// built-in language has its name; a built-in one found by name or not found.
void saveLanguages(std::vector<DnDImportLanguage> entries, ImportProgress progress,
                   ImportCompletion completion);
void saveWeapons(std::vector<DnDImportWeapon> records, ImportProgress progress, ImportCompletion completion);
void saveArmor(std::vector<DnDImportArmor> records, ImportProgress progress, ImportCompletion completion);
void saveItems(std::vector<DnDImportItem> records, ImportProgress progress, ImportCompletion completion);
void saveEldritchInvocations(std::vector<DnDImportCustomEldritchInvocation> records, ImportProgress progress,
                             ImportCompletion completion);
/// Features and feats alike, each with the selection groups and features its effects carry.
void saveFeatures(std::vector<DnDImportCustomFeature> records, ImportProgress progress,
                  ImportCompletion completion);
void saveBackgrounds(std::vector<DnDImportCustomBackground> records, ImportProgress progress,
                     ImportCompletion completion);
void saveDeities(std::vector<DnDImportCustomDeity> records, ImportProgress progress,
                 ImportCompletion completion);
void saveMonsters(std::vector<DnDImportCustomMonster> records, ImportProgress progress,
                  ImportCompletion completion);

/// Classes with their subclasses, features, spells, languages and the home-made caster classes
/// they cast from; a caster class that is already stored is left whole.
void saveClasses(std::vector<DnDImportCustomClass> records, ImportProgress progress,
                 ImportCompletion completion);
/// Subclasses saved on their own, each linked to the class its `className` names when one matches.
void saveSubclasses(std::vector<DnDImportCustomSubclass> records, ImportProgress progress,
                    ImportCompletion completion);
/// Magic items with their home-made base weapons or armor and their properties; an item with a
/// magic bonus updates the stored item of its name and bonus.
void saveMagicItems(std::vector<DnDImportCustomMagicItem> records, ImportProgress progress,
                    ImportCompletion completion);
/// Selection groups with the items they resolve to; the features and invocations the items carry
/// are stored with them. A group none of whose items resolves is failed and stores nothing.
void saveSelectionGroups(std::vector<DnDImportSelectionGroup> records, ImportProgress progress,
                         ImportCompletion completion);
/// Resolves the items of every selection group the record's selection effects carry, one group
/// after another on later turns of the main queue (as `resolveItems` does), then hands them on;
/// writes nothing.
void resolveCarriedGroups(const DnDImportCustomFeature& record,
                          std::function<void(CarriedGroupResolutions groups)> then);
/// `resolveCarriedGroups` over the given groups.
void resolveSelectionGroups(std::vector<std::shared_ptr<DnDImportSelectionGroup>> groups,
                            std::function<void(CarriedGroupResolutions groups)> then);

/// A carrier's write in parts, each part with the carrier's resolved groups (`NestedCarriedGroups`).
template <class Entity>
class PartsWithCarriedGroups final : public WriteInParts<Entity> {
public:
  PartsWithCarriedGroups(std::unique_ptr<WriteInParts<Entity>> write,
                         std::shared_ptr<const CarriedGroupResolutions> groups)
      : write_(std::move(write)), groups_(std::move(groups)) {}

  std::size_t parts() const override { return write_->parts(); }
  platform::foundation::Status part(std::size_t index) override {
    const NestedCarriedGroups nested(*groups_);
    return write_->part(index);
  }
  platform::foundation::Expected<Entity*> last() override {
    const NestedCarriedGroups nested(*groups_);
    return write_->last();
  }
  Entity* written() const override { return write_->written(); }

private:
  std::unique_ptr<WriteInParts<Entity>> write_;
  std::shared_ptr<const CarriedGroupResolutions> groups_;
};

/// `saveHomeMade` for a kind whose records carry features: the items of the groups those features'
/// selection effects carry are looked up just before each record is written (they see what the
/// records before it stored), and its features are then written with them, in its one save.
template <class Record, class Entity>
void saveCarriers(
    const HomeMadeKind<Record, Entity>& kind, std::vector<Record> records,
    std::function<std::vector<std::shared_ptr<DnDImportSelectionGroup>>(const Record&)> groupsOf,
    ImportProgress progress, ImportCompletion completion) {
  auto shared = kindForOneList(kind);
  auto list = std::make_shared<const std::vector<Record>>(std::move(records));
  walkImportList(
      list->size(), kind.kindWord, kind.pluralKind,
      [shared, list](std::size_t index) { return shared->name((*list)[index]); },
      [shared, list, groupsOf](std::size_t index, ImportCompletion done) {
        resolveSelectionGroups(groupsOf((*list)[index]), [shared, list, index,
                                                          done](CarriedGroupResolutions resolved) {
          auto groups = std::make_shared<const CarriedGroupResolutions>(std::move(resolved));
          auto withGroups = std::make_shared<HomeMadeKind<Record, Entity>>(*shared);
          withGroups->write = [groups, write = shared->write](const Record& carrier, Entity* previous) {
            const NestedCarriedGroups nested(*groups);
            return write(carrier, previous);
          };
          if (shared->writeInParts)
            withGroups->writeInParts = [groups, inParts = shared->writeInParts](
                                           Record carrier,
                                           Entity* previous) -> std::unique_ptr<WriteInParts<Entity>> {
              return std::make_unique<PartsWithCarriedGroups<Entity>>(inParts(std::move(carrier), previous),
                                                                      groups);
            };
          importHomeMade(std::shared_ptr<const HomeMadeKind<Record, Entity>>(withGroups),
                         std::shared_ptr<const Record>(list, &(*list)[index]), done);
        });
      },
      std::move(progress), std::move(completion));
}
/// A group a feature's selection effect carries, written into the feature's save with the items
/// `resolution` found for it, as a group of a list is; none when a built-in group has its name or
/// it was refused (the carrier's line says so).
CustomPSelectionGroup* writeCarriedSelectionGroup(const DnDImportSelectionGroup& group,
                                                  const SelectionItemsResolution& resolution);

/// Races with their subraces, languages and features; the built-in subraces they list are attached.
void saveRaces(std::vector<DnDImportCustomRace> records, ImportProgress progress,
               ImportCompletion completion);
/// Subraces saved on their own, each linked to the race its `raceName` names when one matches.
void saveSubraces(std::vector<DnDImportCustomSubrace> records, ImportProgress progress,
                  ImportCompletion completion);

} // namespace velmora
