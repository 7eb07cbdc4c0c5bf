#include "app/content-file/save/home_made_kinds.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/save_observer.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace velmora;
using velmora::record::testing::corpusFile;
using velmora::testing::ScopedStore;
using velmora::testing::storedContents;
using velmora::testing::storedRecords;

/// A fresh store whose features the shared feature cache has not seen.
struct FreshStore {
  platform::services::VirtualClock clock;
  ScopedStore store;
  velmora::testing::ScopedFeatureCache featureCache{[this](double seconds) { clock.advance(seconds); }};
};

struct Saved {
  std::optional<ImportResult> result;
  std::vector<std::string> lines;
};

/// One kind as the tests see it: its committed full record saved from its file text, and the
/// records of everything stored of the kind, as file texts.
struct KindCase {
  std::string kind;
  std::string fullFile;
  std::function<void(const std::string& file, ImportProgress, ImportCompletion)> saveFile;
  std::function<std::vector<std::string>()> exported;
  /// The full record made hostile: one number too wide for its field.
  std::function<std::string()> hostileFile;
  std::string hostileField;
  /// The full record without its tags.
  std::function<std::string()> untaggedFile;
  /// The full record with only the keys a file must carry: every optional key left out.
  std::function<std::string()> requiredKeysFile;
};

template <class Record, class Entity>
KindCase kindCase(std::string kind, void (*save)(std::vector<Record>, ImportProgress, ImportCompletion),
                  std::function<std::optional<Record>(Entity&)> exportOne,
                  std::function<void(Record&)> makeHostile, std::string hostileField,
                  std::function<void(Record&)> fitToStore = nullptr) {
  std::string full = corpusFile(kind + "-full.json");
  if (fitToStore) {
    auto record = record::decodeFile<Record>(full);
    EXPECT_TRUE(record) << record.error().message;
    if (record) fitToStore(*record);
    full = record ? record::encodeFile(*record) : std::string();
  }
  const auto changed = [full](std::function<void(Record&)> change) {
    auto record = record::decodeFile<Record>(full);
    EXPECT_TRUE(record) << record.error().message;
    if (!record) return std::string();
    change(*record);
    return record::encodeFile(*record);
  };
  return {kind,
          full,
          [save](const std::string& file, ImportProgress progress, ImportCompletion completion) {
            auto record = record::decodeFile<Record>(file);
            ASSERT_TRUE(record) << record.error().message;
            save({*record}, std::move(progress), std::move(completion));
          },
          [exportOne] {
            std::vector<std::string> files;
            for (Entity* entity : storedRecords<Entity>())
              if (auto record = exportOne(*entity)) files.push_back(record::encodeFile(*record));
            return files;
          },
          [changed, makeHostile] { return changed(makeHostile); },
          std::move(hostileField),
          [changed] { return changed([](Record& record) { record.tags.reset(); }); },
          [changed] {
            return changed([](Record& record) {
              record::forEachKey<Record>([&](const auto& key) {
                auto& member = record.*key.member;
                if constexpr (record::isOptional<std::remove_cvref_t<decltype(member)>>) member = {};
              });
            });
          }};
}

/// The committed files' feature type text names no kind of feature.
void leveled(std::optional<std::vector<DnDImportFeat>>& features) {
  if (features)
    for (DnDImportFeat& feature : *features)
      if (feature.customFeat) feature.customFeat->type = "leveledFeature";
}

/// The committed subrace fitted to the store: six bonuses and a feature of a known kind.
void fitSubrace(DnDImportCustomSubrace& subrace) {
  subrace.freePoints = {1, 0, 2, 0, 0, -1};
  leveled(subrace.newFeatures);
}

/// The committed subclass under a built-in class, which every store has, named apart from the
/// class's own subclass.
void fitSubclass(DnDImportCustomSubclass& subclass) {
  leveled(subclass.newFeatures);
  subclass.className = "Wizard";
  subclass.name = "Lone Subclass";
  // Under a built-in class, casting from its own list: no home-made class comes with it.
  subclass.classObject.reset();
  subclass.customSpellcastingClasses.reset();
}

/// The committed class with levels of increases and a subclass that casts no spells: the nested
/// subclass's table names no spell slots.
void fitClass(DnDImportCustomClass& record) {
  leveled(record.newFeatures);
  record.statIncreases = {4, 8, 12};
  for (DnDImportSubclass& subclass : record.subclasses) {
    if (!subclass.customSubclass) continue;
    leveled(subclass.customSubclass->newFeatures);
    subclass.customSubclass->spellTable.reset();
    subclass.customSubclass->customSpellList.reset();
    subclass.customSubclass->hasCustomSpellList = false;
  }
}

/// The committed magic item as a magic weapon with a home-made and a built-in base weapon.
void fitMagicItem(DnDImportCustomMagicItem& record) {
  record.type = "Weapon";
  record.itemType.reset();
  record.stdWeapons = std::vector<std::string>{"Longsword"};
  record.stdArmor.reset();
  record.customArmors.reset();
  record.currency = "Gold";
  record.rarity = "Rare";
  // Not any weapon: the two base weapons are the item's.
  record.isAnyVariant = false;
  for (DnDImportFeat& property : record.properties)
    if (property.customFeat) property.customFeat->type = "leveledFeature";
}

/// The committed group as a group of abilities: a carried feature and a carried invocation.
void fitSelectionGroup(DnDImportSelectionGroup& group) {
  group.type = "custom";
  DnDImportSelectionItem feature = group.items.front();
  feature.type = "custom";
  feature.customEldritchInvocations.reset();
  if (feature.customFeatures) feature.customFeatures->type = "leveledFeature";
  DnDImportSelectionItem invocation = group.items.front();
  invocation.type = "eldritchInvocation";
  invocation.customFeatures.reset();
  group.items = {feature, invocation};
}

/// The committed spell of a school the creators offer.
void fitSpell(DnDImportCustomSpell& spell) {
  spell.school = "Evocation";
}

/// The committed invocation granting a spell of a school the creators offer.
void fitInvocation(DnDImportCustomEldritchInvocation& invocation) {
  for (DnDImportSpell& spell : invocation.spells)
    if (spell.customSpell) fitSpell(*spell.customSpell);
}

/// The committed monster with a described attack in each list of actions, as a creator writes one.
void fitMonster(DnDImportCustomMonster& record) {
  const auto attack = [](DnDImportCustomMonsterAction& action, const char* description) {
    action.attackType = "Melee";
    action.targetType = "single target";
    action.actionDescription = description;
    action.reach = "5 ft.";
    action.damageDice = std::vector<DnDImportDamageDice>{
        {.dice = std::make_shared<quorin::VLDice>(2, 6, 3), .damageType = "fire", .standardDamage = 10}};
  };
  for (auto* list : {&record.actions, &record.legendaryActions, &record.reactions})
    if (!list->empty()) attack(list->front(), "Melee Weapon Attack.");
  DnDImportCustomMonsterAction bonus = record.actions.front();
  attack(bonus, "Bonus Attack.");
  bonus.type = "bonusAction";
  record.bonusActions = std::vector<DnDImportCustomMonsterAction>{bonus};
}

void saveCustomLanguages(std::vector<DnDImportCustomLanguage> records, ImportProgress progress,
                         ImportCompletion completion) {
  std::vector<DnDImportLanguage> entries;
  for (DnDImportCustomLanguage& record : records)
    entries.push_back({true, record.name, std::move(record)});
  saveLanguages(std::move(entries), std::move(progress), std::move(completion));
}

std::vector<KindCase> kindCases() {
  return {
      kindCase<DnDImportCustomSpell, CustomPSpell>(
          "customSpell", saveSpells, [](CustomPSpell& s) { return DnDImportCustomSpell::fromStored(s); },
          [](DnDImportCustomSpell& r) { r.level = 40000; }, "level", fitSpell),
      kindCase<DnDImportWeapon, CustomPWeapon>(
          "customWeapon", saveWeapons, [](CustomPWeapon& w) { return weaponRecord(w); },
          [](DnDImportWeapon& r) { r.costValue = 1e20; }, "costValue"),
      kindCase<DnDImportArmor, CustomPArmor>(
          "customArmor", saveArmor, [](CustomPArmor& a) { return armorRecord(a); },
          [](DnDImportArmor& r) { r.ac = 40000; }, "ac"),
      kindCase<DnDImportItem, CustomPItem>(
          "customItem", saveItems, [](CustomPItem& i) { return itemRecord(i); },
          [](DnDImportItem& r) { r.costValue = -3e9; }, "costValue"),
      kindCase<DnDImportCustomEldritchInvocation, CustomPEldritchInvocation>(
          "customEldritchInvocation", saveEldritchInvocations,
          [](CustomPEldritchInvocation& i) {
            return std::optional<DnDImportCustomEldritchInvocation>(eldritchInvocationRecord(i));
          },
          [](DnDImportCustomEldritchInvocation& r) { r.level = 40000; }, "level", fitInvocation),
      kindCase<DnDImportCustomFeature, CustomPFeature>(
          "customFeature", saveFeatures,
          // The variant travels inside the record of its feature.
          [](CustomPFeature& f) {
            auto container = f.name() == "Full Variant" ? nullptr : convert(&f);
            return container ? customFeatureRecord(*container) : std::nullopt;
          },
          [](DnDImportCustomFeature& r) { r.level = 40000; }, "level",
          // The committed file's type text names no kind of feature; its variant is named apart.
          [](DnDImportCustomFeature& r) {
            r.type = "leveledFeature";
            leveled(r.variants);
            if (r.variants && r.variants->front().customFeat) {
              r.variants->front().name = "Full Variant";
              r.variants->front().customFeat->name = "Full Variant";
            }
          }),
      kindCase<DnDImportCustomBackground, CustomPBackground>(
          "customBackground", saveBackgrounds,
          [](CustomPBackground& b) { return std::optional<DnDImportCustomBackground>(backgroundRecord(b)); },
          [](DnDImportCustomBackground& r) { r.numChoices = 40000; }, "numChoices",
          [](DnDImportCustomBackground& r) { leveled(r.features); }),
      kindCase<DnDImportCustomDeity, CustomPDeity>(
          "customDeity", saveDeities,
          [](CustomPDeity& d) { return std::optional<DnDImportCustomDeity>(deityRecord(d)); },
          [](DnDImportCustomDeity& r) { r.color = 70000; }, "color"),
      kindCase<DnDImportCustomMonster, CustomPMonster>(
          "customMonster", saveMonsters,
          [](CustomPMonster& m) { return std::optional<DnDImportCustomMonster>(monsterRecord(m)); },
          [](DnDImportCustomMonster& r) { r.ac = 40000; }, "ac", fitMonster),
      // A nested subrace that does not fit refuses its race; the race keeps its sizes and the
      // built-in subrace it lists.
      kindCase<DnDImportCustomRace, CustomPRace>(
          "customRace", saveRaces, [](CustomPRace& r) { return raceRecord(r); },
          [](DnDImportCustomRace& r) { r.subraces.front().customSubrace->movement->speed = 70000; }, "speed",
          [](DnDImportCustomRace& r) {
            r.freePoints = {2, 0, 0, 1, 0, 0};
            r.sizes = {"Small", "Medium"};
            leveled(r.newFeatures);
            for (DnDImportSubrace& subrace : r.subraces)
              if (subrace.customSubrace) fitSubrace(*subrace.customSubrace);
            r.subraces.push_back({false, nullptr, "Hill Dwarf", nullptr, std::nullopt});
          }),
      kindCase<DnDImportCustomSubrace, CustomPSubrace>(
          "customSubrace", saveSubraces, [](CustomPSubrace& s) { return subraceRecord(s); },
          [](DnDImportCustomSubrace& r) { r.numSkillSelections = 40000; }, "numSkillProf",
          // Named apart from the race's own subrace.
          [](DnDImportCustomSubrace& r) {
            fitSubrace(r);
            r.name = "Lone Subrace";
          }),
      // The class casts from a stripped copy of itself, which it replaces whole; a nested
      // subclass that does not fit refuses its class.
      kindCase<DnDImportCustomClass, CustomPClass>(
          "customClass", saveClasses,
          [](CustomPClass& c) {
            return DnDImportCustomClass::fromStored(c, DnDImportCustomClass::Parts::complete);
          },
          [](DnDImportCustomClass& r) { r.subclasses.front().customSubclass->source->page = 70000; }, "page",
          fitClass),
      kindCase<DnDImportCustomSubclass, CustomPSubclass>(
          "customSubclass", saveSubclasses,
          [](CustomPSubclass& s) { return DnDImportCustomSubclass::fromStored(s); },
          [](DnDImportCustomSubclass& r) { r.source->page = -40000; }, "page", fitSubclass),
      kindCase<DnDImportCustomMagicItem, CustomPMagicItem>(
          "customMagicItem", saveMagicItems,
          [](CustomPMagicItem& m) { return std::optional<DnDImportCustomMagicItem>(magicItemRecord(m)); },
          [](DnDImportCustomMagicItem& r) { r.magicBonus = 40000; }, "magicBonus", fitMagicItem),
      kindCase<DnDImportSelectionGroup, CustomPSelectionGroup>(
          "customSelectionGroup", saveSelectionGroups,
          [](CustomPSelectionGroup& g) { return customSelectionGroupRecord(g); },
          [](DnDImportSelectionGroup& r) { r.source->page = 40000; }, "page", fitSelectionGroup),
      kindCase<DnDImportCustomLanguage, CustomPLanguage>(
          "customLanguage", saveCustomLanguages,
          [](CustomPLanguage& l) { return std::optional<DnDImportCustomLanguage>(customLanguageRecord(l)); },
          [](DnDImportCustomLanguage& r) { r.source->page = -40000; }, "page"),
  };
}

/// Records only a file can hold, beside the creators' own: each must come back as it was stored.
std::vector<KindCase> fileOnlyCases() {
  KindCase school = kindCase<DnDImportCustomSpell, CustomPSpell>(
      "customSpell", saveSpells, [](CustomPSpell& s) { return DnDImportCustomSpell::fromStored(s); },
      [](DnDImportCustomSpell& r) { r.level = 40000; }, "level");
  school.kind = "a spell of a school the creators do not offer";
  KindCase followsClasses = kindCase<DnDImportCustomSubclass, CustomPSubclass>(
      "customSubclass", saveSubclasses,
      [](CustomPSubclass& s) { return DnDImportCustomSubclass::fromStored(s); },
      [](DnDImportCustomSubclass& r) { r.source->page = -40000; }, "page",
      [](DnDImportCustomSubclass& r) {
        leveled(r.newFeatures);
        r.className = "Wizard";
        r.name = "Lone Subclass";
        r.hasCustomSpellList = false;
        r.customSpellList.reset();
        // The carried class's table has no casting ability, so it travels without one and
        // nothing of its own list is kept.
        for (DnDImportCustomClass& caster : r.customSpellcastingClasses.value())
          caster.hasCustomSpellList = false;
      });
  followsClasses.kind = "a subclass casting from the lists of built-in and home-made classes";
  return {school, followsClasses};
}

Saved saveFile(const KindCase& c, const std::string& file) {
  Saved saved;
  c.saveFile(
      file, [&](const std::string& line) { saved.lines.push_back(line); },
      [&](ImportResult result) { saved.result = std::move(result); });
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_TRUE(saved.result);
  EXPECT_EQ(saved.lines.size(), 1u);
  return saved;
}

/// The outcome word of the only record's line: "new saved", "updated", "failed" and so on.
std::string outcomeOf(const Saved& saved) {
  if (saved.lines.size() != 1) return "no single line";
  const std::string& line = saved.lines.front();
  const auto start = line.find(" : ") + 3;
  for (const char* word : {"new saved", "updated", "duplicate/no update", "failed"})
    if (line.compare(start, std::string(word).size(), word) == 0) return word;
  return line;
}

// Stored, exported, imported into an empty store: the same record comes back; imported again into
// the same store it updates the one stored item, which exports as before.
TEST(SaveHomeMadeKinds, EveryKindRoundTripsAndUpdatesWithoutDuplicating) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> first;
    {
      FreshStore store;
      EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
      first = c.exported();
      ASSERT_EQ(first.size(), 1u);
      EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "updated");
      EXPECT_EQ(c.exported(), first) << "updated in place, nothing duplicated";
    }
    FreshStore fresh;
    EXPECT_EQ(outcomeOf(saveFile(c, first.front())), "new saved");
    EXPECT_EQ(c.exported(), first);
  }
}

// What a store holds of a record comes back into a fresh store from the record's exported file,
// field by field: nothing the exporter writes is lost, blanked or reset on the way.
TEST(SaveHomeMadeKinds, EveryStoredFieldComesBackFromTheExportedFile) {
  std::vector<KindCase> cases = kindCases();
  std::ranges::move(fileOnlyCases(), std::back_inserter(cases));
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> exported;
    std::string held;
    {
      FreshStore store;
      EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
      exported = c.exported();
      held = storedContents(velmora::testing::StoredColumns::attributes);
    }
    ASSERT_EQ(exported.size(), 1u);
    FreshStore fresh;
    EXPECT_EQ(outcomeOf(saveFile(c, exported.front())), "new saved");
    EXPECT_EQ(storedContents(velmora::testing::StoredColumns::attributes), held) << exported.front();
  }
}

// A record one of whose numbers does not fit its field is failed, the field named in the list's
// summary, and the store stays exactly as it was, the stored twin included.
TEST(SaveHomeMadeKinds, AHostileCopyOfEveryKindFailsNamingTheFieldAndChangesNothing) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    FreshStore store;
    saveFile(c, c.fullFile);
    const std::string before = storedContents();
    const Saved saved = saveFile(c, c.hostileFile());
    EXPECT_EQ(outcomeOf(saved), "failed");
    ASSERT_TRUE(saved.result && saved.result->errorDescription);
    EXPECT_NE(saved.result->errorDescription->find("\"" + c.hostileField + "\""), std::string::npos)
        << *saved.result->errorDescription;
    EXPECT_EQ(storedContents(), before);
  }
}

// A file record without tags leaves the stored item's tags as they are.
TEST(SaveHomeMadeKinds, AnUpdateWithoutTagsKeepsTheStoredTags) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    FreshStore store;
    saveFile(c, c.fullFile);
    const std::vector<std::string> tagged = c.exported();
    EXPECT_EQ(outcomeOf(saveFile(c, c.untaggedFile())), "updated");
    EXPECT_EQ(c.exported(), tagged);
  }
}

// A file that carries only the required keys over a stored item changes none of what it leaves
// out: the left-out keys are not read as their defaults.
TEST(SaveHomeMadeKinds, AnUpdateWithOnlyTheRequiredKeysKeepsEveryStoredField) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    FreshStore store;
    saveFile(c, c.fullFile);
    const std::vector<std::string> full = c.exported();
    EXPECT_EQ(outcomeOf(saveFile(c, c.requiredKeysFile())), "updated");
    EXPECT_EQ(c.exported(), full);
  }
}

// A store that cannot be written refuses the record rather than reporting it saved; one whose
// stored items cannot be read refuses it rather than storing a second copy.
TEST(SaveHomeMadeKinds, AStoreThatFailsGivesAFailedRecord) {
  const KindCase c = kindCases()[1];
  ScopedStore store(velmora::testing::failingFast());
  saveFile(c, c.fullFile);
  velmora::testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "failed") << "the save failed";

  auto* pending = store.context().insert<QuorinObject>();
  ASSERT_TRUE(pending->setName("pending"));
  const Saved unread = saveFile(c, c.fullFile);
  EXPECT_EQ(outcomeOf(unread), "failed");
  EXPECT_NE(unread.result->errorDescription->find("could not be read"), std::string::npos)
      << *unread.result->errorDescription;
  lock.release();
  EXPECT_EQ(storedRecords<CustomPWeapon>().size(), 1u);
}

} // namespace

namespace {

// An invocation saves the home-made spells it carries and grants them.
TEST(SaveHomeMadeKinds, AnInvocationSavesAndGrantsItsSpells) {
  const KindCase c = kindCases()[4];
  ASSERT_EQ(c.kind, "customEldritchInvocation");
  ScopedStore store;
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
  const auto invocations = storedRecords<CustomPEldritchInvocation>();
  ASSERT_EQ(invocations.size(), 1u);
  EXPECT_EQ(storedRecords<CustomPSpell>().size(), 1u);
  EXPECT_EQ(eldritchInvocationRecord(*invocations[0]).spells.size(), 1u);
  EXPECT_TRUE(eldritchInvocationRecord(*invocations[0]).isCustomPact) << "the file's pact is its own";
}

// Into an empty store a hostile copy leaves nothing, neither the record nor what it carries.
TEST(SaveHomeMadeKinds, AHostileCopyLeavesNoneOfItsChildrenBehind) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    FreshStore store;
    const std::string before = storedContents();
    EXPECT_EQ(outcomeOf(saveFile(c, c.hostileFile())), "failed");
    EXPECT_EQ(storedContents(), before);
  }
}

} // namespace

namespace {

// What a race record carries besides its own numbers comes back from the store: its sizes, the
// built-in subrace it lists and its home-made subrace, linked to it.
TEST(SaveHomeMadeKinds, ARaceKeepsItsSizesAndSubraces) {
  const KindCase c = kindCases()[9];
  ASSERT_EQ(c.kind, "customRace");
  FreshStore store;
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
  const auto races = storedRecords<CustomPRace>();
  ASSERT_EQ(races.size(), 1u);
  const auto record = raceRecord(*races.front());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->sizes, (std::vector<std::string>{"Small", "Medium"}));
  std::vector<std::pair<bool, std::string>> subraces;
  for (const DnDImportSubrace& subrace : record->subraces)
    subraces.emplace_back(subrace.isCustom, subrace.name);
  EXPECT_EQ(subraces, (std::vector<std::pair<bool, std::string>>{{true, "Full"}, {false, "Hill Dwarf"}}));
  ASSERT_EQ(storedRecords<CustomPSubrace>().size(), 1u);
  EXPECT_EQ(storedRecords<CustomPSubrace>().front()->customRace(), races.front());
}

} // namespace

namespace {

// Every record reaches the file in one save with all it carries (a race its language, subrace and
// features; an invocation its spell; a class its subclass, spells and caster class; a magic item
// its base weapon), and a hostile copy in none.
TEST(SaveHomeMadeKinds, ARecordWithItsChildrenIsOneSave) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    FreshStore store;
    int saves = 0;
    setSaveObserver([&saves] { ++saves; });
    EXPECT_EQ(outcomeOf(saveFile(c, c.hostileFile())), "failed");
    EXPECT_EQ(saves, 0) << "a refused record saves nothing";
    EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
    setSaveObserver(nullptr);
    EXPECT_EQ(saves, 1);
  }
}

DnDImportCustomSpell hostileSpell(const std::string& name) {
  DnDImportCustomSpell spell = *record::decodeFile<DnDImportCustomSpell>(corpusFile("customSpell-full.json"));
  spell.name = name;
  spell.level = 70000;
  return spell;
}

// A carried record its own kind refuses is left out of its carrier, which is stored without it in
// one save; its line names what was left out and why.
TEST(SaveHomeMadeKinds, ARefusedCarriedRecordIsLeftOutOfItsCarriersOneSave) {
  struct Case {
    std::size_t kind;
    std::function<void(std::string& file)> carryHostile;
    std::string leftOut;
    std::function<std::size_t()> storedChildren;
  };
  const auto changed = []<class Record>(std::string& file, std::function<void(Record&)> change) {
    auto record = record::decodeFile<Record>(file);
    ASSERT_TRUE(record) << record.error().message;
    change(*record);
    file = record::encodeFile(*record);
  };
  const std::vector<Case> cases{
      {4,
       [&](std::string& file) {
         changed.
         operator()<DnDImportCustomEldritchInvocation>(file, [](DnDImportCustomEldritchInvocation& r) {
           r.spells = {DnDImportSpell{
               true, "Ash Bolt", std::make_shared<DnDImportCustomSpell>(hostileSpell("Ash Bolt")), {}, {}}};
         });
       },
       "the spell Ash Bolt could not be saved and was left out (The value 70000 does not fit the field "
       "\"level\"",
       [] { return storedRecords<CustomPSpell>().size(); }},
      {12,
       [&](std::string& file) {
         changed.operator()<DnDImportCustomSubclass>(file, [](DnDImportCustomSubclass& r) {
           r.customSpellList = {DnDImportSpell{
               true, "Ash Bolt", std::make_shared<DnDImportCustomSpell>(hostileSpell("Ash Bolt")), {}, {}}};
         });
       },
       "the spell Ash Bolt could not be saved and was left out (The value 70000",
       [] { return storedRecords<CustomPSpell>().size(); }},
      {13,
       [&](std::string& file) {
         changed.operator()<DnDImportCustomMagicItem>(file, [](DnDImportCustomMagicItem& r) {
           ASSERT_TRUE(r.customWeapons && !r.customWeapons->empty());
           for (DnDImportWeapon& weapon : *r.customWeapons)
             weapon.costValue = 1e20;
         });
       },
       "could not be saved and was left out (The value",
       [] { return storedRecords<CustomPWeapon>().size(); }},
  };
  for (const Case& c : cases) {
    const KindCase kind = kindCases()[c.kind];
    SCOPED_TRACE(kind.kind);
    FreshStore store;
    std::string file = kind.fullFile;
    c.carryHostile(file);
    const std::size_t childrenBefore = c.storedChildren();
    int saves = 0;
    setSaveObserver([&saves] { ++saves; });
    const Saved saved = saveFile(kind, file);
    setSaveObserver(nullptr);
    EXPECT_EQ(outcomeOf(saved), "new saved");
    ASSERT_TRUE(saved.result && saved.result->errorDescription);
    EXPECT_NE(saved.result->errorDescription->find(c.leftOut), std::string::npos)
        << *saved.result->errorDescription;
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(c.storedChildren(), childrenBefore);
    EXPECT_EQ(kind.exported().size(), 1u);
  }
}

} // namespace

namespace {

// A stored class named by another class's caster list, which carries it stripped of its
// subclasses, features and spells, stays whole; an update whose record carries no free skills and
// no languages keeps the stored ones.
TEST(SaveHomeMadeKinds, AClassUpdateKeepsWhatTheRecordDoesNotCarry) {
  const KindCase c = kindCases()[11];
  ASSERT_EQ(c.kind, "customClass");
  FreshStore store;
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
  const std::vector<std::string> whole = c.exported();
  ASSERT_EQ(whole.size(), 1u);
  auto stored = storedRecords<CustomPClass>();
  ASSERT_EQ(stored.size(), 1u);
  const auto stripped =
      DnDImportCustomClass::fromStored(*stored.front(), DnDImportCustomClass::Parts::reduced);
  ASSERT_TRUE(stripped);

  DnDImportCustomClass other;
  other.name = "Hexblade Adept";
  other.hitDice = 8;
  other.customSpellCasterClasses = std::vector<DnDImportCustomClass>{*stripped};
  EXPECT_EQ(outcomeOf(saveFile(c, record::encodeFile(other))), "new saved");
  std::vector<std::string> after = c.exported();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after.front(), whole.front()) << "the stripped copy changed nothing";

  auto bare = record::decodeFile<DnDImportCustomClass>(c.fullFile);
  ASSERT_TRUE(bare);
  bare->freeSkills = {};
  bare->newLanguages.reset();
  EXPECT_EQ(outcomeOf(saveFile(c, record::encodeFile(*bare))), "updated");
  after = c.exported();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after.front(), whole.front()) << "free skills and languages kept";
}

} // namespace

namespace {

DnDImportCustomMagicItem magicItem(std::string name, std::string type, std::string itemType,
                                   std::int64_t bonus) {
  DnDImportCustomMagicItem record;
  record.name = std::move(name);
  record.type = std::move(type);
  record.itemType = std::move(itemType);
  record.magicBonus = bonus;
  record.rarity = "Rare";
  // Not any weapon: the two base weapons are the item's.
  record.isAnyVariant = false;
  record.currency = "Gold";
  return record;
}

// A magic item finds its stored twin by its name and bonus, a negative bonus too, and a bonus it
// does not share makes another item; a wand comes back a wand.
TEST(SaveHomeMadeKinds, AMagicItemFindsItsTwinByNameAndBonusAndKeepsItsKind) {
  const KindCase c = kindCases()[13];
  ASSERT_EQ(c.kind, "customMagicItem");
  struct Step {
    DnDImportCustomMagicItem record;
    std::string outcome;
  };
  const std::vector<Step> steps{
      {magicItem("Cursed Blade", "Weapon", "", -1), "new saved"},
      {magicItem(" cursed blade ", "Weapon", "", -1), "updated"},
      {magicItem("Ember Brand", "Weapon", "", 1), "new saved"},
      {magicItem("Ember Brand", "Weapon", "", 0), "new saved"},
      {magicItem("Ember Brand", "Weapon", "", 1), "updated"},
      {magicItem("Ember Brand", "Weapon", "", 0), "updated"},
      {magicItem("Rod of Ash", "Magical", "Wand", 0), "new saved"},
  };
  FreshStore store;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.record.name + " " + std::to_string(step.record.magicBonus));
    EXPECT_EQ(outcomeOf(saveFile(c, record::encodeFile(step.record))), step.outcome);
  }
  std::vector<std::string> stored;
  for (CustomPMagicItem* item : storedRecords<CustomPMagicItem>()) {
    const DnDImportCustomMagicItem record = magicItemRecord(*item);
    stored.push_back(record.name + "/" + record.type + "/" + record.itemType.value_or("") + "/" +
                     std::to_string(record.magicBonus));
  }
  std::ranges::sort(stored);
  EXPECT_EQ(stored, (std::vector<std::string>{"Ember Brand/Weapon//0", "Ember Brand/Weapon//1",
                                              "Rod of Ash/Magical Item/Wand/0", "cursed blade/Weapon//-1"}))
      << "an update takes the record's name";
}

} // namespace

namespace {

// A group stores the feature and the invocation its items carry, and lists both.
TEST(SaveHomeMadeKinds, ASelectionGroupStoresWhatItsItemsCarry) {
  const KindCase c = kindCases()[14];
  ASSERT_EQ(c.kind, "customSelectionGroup");
  FreshStore store;
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
  const auto groups = storedRecords<CustomPSelectionGroup>();
  ASSERT_EQ(groups.size(), 1u);
  const auto record = customSelectionGroupRecord(*groups.front());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->items.size(), 2u);
  EXPECT_EQ(storedRecords<CustomPFeature>().size(), 1u);
  EXPECT_EQ(storedRecords<CustomPEldritchInvocation>().size(), 1u);
}

// A group none of whose items can be found is failed, not reported saved, and stores nothing.
TEST(SaveHomeMadeKinds, ASelectionGroupWithoutItemsFails) {
  const KindCase c = kindCases()[14];
  ASSERT_EQ(c.kind, "customSelectionGroup");
  for (const std::vector<DnDImportSelectionItem>& items :
       {std::vector<DnDImportSelectionItem>{},
        std::vector<DnDImportSelectionItem>{
            {"No Such Tongue", std::nullopt, "language", false, {}, {}, {}, {}}}}) {
    SCOPED_TRACE(items.size());
    FreshStore store;
    const std::string before = storedContents();
    DnDImportSelectionGroup group{"Odd Gifts", "custom", std::nullopt, std::nullopt, items, std::nullopt};
    const Saved saved = saveFile(c, record::encodeFile(group));
    EXPECT_EQ(outcomeOf(saved), "failed");
    EXPECT_EQ(storedContents(), before);
  }
}

} // namespace

namespace {

// A feature's variants come back from the store with it.
TEST(SaveHomeMadeKinds, AFeatureKeepsItsVariants) {
  const KindCase c = kindCases()[5];
  ASSERT_EQ(c.kind, "customFeature");
  FreshStore store;
  EXPECT_EQ(outcomeOf(saveFile(c, c.fullFile)), "new saved");
  std::vector<std::string> variants;
  for (const auto& container : UVLFeatureContainer::collectAllFeatures(true))
    if (container && container->isCustom && container->name() == "Full")
      for (const auto& variant : container->variants())
        variants.push_back(variant->name());
  EXPECT_EQ(variants, std::vector<std::string>{"Full Variant"});
}

} // namespace

namespace {

/// One list of a batch: how a kind's file joins it and how the list is saved.
struct BatchList {
  std::string kind;
  std::function<void(const std::string& file, DnDImportBatch& batch)> add;
  std::function<void(const DnDImportBatch& batch, ImportProgress, ImportCompletion)> save;
};

template <class Record>
BatchList batchList(std::string kind, std::vector<Record> DnDImportBatch::*list,
                    void (*save)(std::vector<Record>, ImportProgress, ImportCompletion)) {
  return {std::move(kind),
          [list](const std::string& file, DnDImportBatch& batch) {
            auto record = record::decodeFile<Record>(file);
            ASSERT_TRUE(record) << record.error().message;
            (batch.*list).push_back(std::move(*record));
          },
          [list, save](const DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
            save(batch.*list, std::move(progress), std::move(completion));
          }};
}

template <class Record>
BatchList batchList(std::string kind, std::optional<std::vector<Record>> DnDImportBatch::*list,
                    void (*save)(std::vector<Record>, ImportProgress, ImportCompletion)) {
  return {std::move(kind),
          [list](const std::string& file, DnDImportBatch& batch) {
            auto record = record::decodeFile<Record>(file);
            ASSERT_TRUE(record) << record.error().message;
            if (!(batch.*list)) (batch.*list).emplace();
            (batch.*list)->push_back(std::move(*record));
          },
          [list, save](const DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
            save((batch.*list).value_or(std::vector<Record>{}), std::move(progress), std::move(completion));
          }};
}

/// The batch's lists in the order a batch is saved.
std::vector<BatchList> batchLists() {
  using B = DnDImportBatch;
  return {
      batchList("customSpell", &B::spells, saveSpells),
      batchList("customEldritchInvocation", &B::invocations, saveEldritchInvocations),
      batchList("customDeity", &B::deities, saveDeities),
      batchList("customMonster", &B::monsters, saveMonsters),
      batchList("customLanguage", &B::languages, saveCustomLanguages),
      batchList("customWeapon", &B::weapons, saveWeapons),
      batchList("customArmor", &B::armor, saveArmor),
      batchList("customItem", &B::items, saveItems),
      batchList("customFeature", &B::feats, saveFeatures),
      batchList("customBackground", &B::backgrounds, saveBackgrounds),
      batchList("customClass", &B::classes, saveClasses),
      batchList("customSubclass", &B::subclasses, saveSubclasses),
      batchList("customRace", &B::races, saveRaces),
      batchList("customSubrace", &B::subraces, saveSubraces),
      batchList("customMagicItem", &B::magicItems, saveMagicItems),
      batchList("customSelectionGroup", &B::selectionGroup, saveSelectionGroups),
  };
}

KindCase kindNamed(const std::string& kind) {
  for (KindCase& c : kindCases())
    if (c.kind == kind) return c;
  ADD_FAILURE() << "no kind " << kind;
  return {};
}

/// A batch file of the given files of every kind, read back as the import reads it.
DnDImportBatch batchOf(const std::function<std::vector<std::string>(const KindCase&)>& files) {
  DnDImportBatch batch;
  for (const BatchList& list : batchLists())
    for (const std::string& file : files(kindNamed(list.kind)))
      list.add(file, batch);
  auto read = record::decodeFile<DnDImportBatch>(record::encodeFile(batch));
  EXPECT_TRUE(read) << read.error().message;
  return read ? *read : DnDImportBatch{};
}

struct BatchRun {
  /// Every record's line, list after list.
  std::vector<std::string> lines;
  /// Each list's summary.
  std::vector<std::string> summaries;
};

BatchRun saveBatch(const DnDImportBatch& batch) {
  BatchRun run;
  for (const BatchList& list : batchLists()) {
    std::optional<ImportResult> result;
    list.save(
        batch, [&](const std::string& line) { run.lines.push_back(line); },
        [&](ImportResult given) { result = std::move(given); });
    EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
    EXPECT_TRUE(result && result->errorDescription) << list.kind;
    if (result && result->errorDescription) run.summaries.push_back(*result->errorDescription);
  }
  return run;
}

std::vector<std::string> outcomesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> outcomes;
  for (const std::string& line : lines)
    outcomes.push_back(outcomeOf(Saved{std::nullopt, {line}}));
  return outcomes;
}

std::vector<std::string> everyExport() {
  std::vector<std::string> files;
  for (const KindCase& c : kindCases())
    for (std::string& file : c.exported())
      files.push_back(c.kind + " " + file);
  return files;
}

std::string withTag(const KindCase& c, const std::string& file) {
  // Every kind's record carries its tags in `tags`; a changed copy carries another one.
  const std::string from = "\"tags\":\"";
  std::string changed = file;
  if (const auto at = changed.find(from); at != std::string::npos)
    changed.insert(at + from.size(), "Changed#####");
  EXPECT_NE(changed, file) << c.kind;
  return changed;
}

// A batch of one record of each kind: into an empty store every record is new; the same batch
// again updates each one and duplicates nothing; changed copies update, and hostile copies after
// them fail naming their field and leave the store as the changed copies alone leave it.
TEST(SaveImportedBatch, EveryKindIsNewThenUpdatedAndHostileCopiesChangeNothing) {
  const std::size_t kinds = batchLists().size();
  const DnDImportBatch batch =
      batchOf([](const KindCase& c) { return std::vector<std::string>{c.fullFile}; });
  ASSERT_EQ(batch.totalCount(), kinds);
  const DnDImportBatch changed =
      batchOf([](const KindCase& c) { return std::vector<std::string>{withTag(c, c.fullFile)}; });
  const DnDImportBatch hostile = batchOf([](const KindCase& c) {
    return std::vector<std::string>{withTag(c, c.fullFile), c.hostileFile()};
  });

  std::string changedOnly;
  {
    FreshStore store;
    EXPECT_EQ(outcomesOf(saveBatch(batch).lines), std::vector<std::string>(kinds, "new saved"));
    const std::vector<std::string> first = everyExport();
    EXPECT_EQ(outcomesOf(saveBatch(batch).lines), std::vector<std::string>(kinds, "updated"));
    EXPECT_EQ(everyExport(), first) << "nothing duplicated";
    EXPECT_EQ(outcomesOf(saveBatch(changed).lines), std::vector<std::string>(kinds, "updated"));
    EXPECT_NE(everyExport(), first);
    changedOnly = storedContents();
  }
  FreshStore store;
  saveBatch(batch);
  saveBatch(batch);
  const BatchRun run = saveBatch(hostile);
  std::vector<std::string> expected;
  for (std::size_t kind = 0; kind < kinds; ++kind) {
    expected.push_back("updated");
    expected.push_back("failed");
  }
  EXPECT_EQ(outcomesOf(run.lines), expected);
  ASSERT_EQ(run.summaries.size(), kinds);
  for (std::size_t index = 0; index < kinds; ++index) {
    const KindCase c = kindNamed(batchLists()[index].kind);
    EXPECT_NE(run.summaries[index].find("\"" + c.hostileField + "\""), std::string::npos)
        << c.kind << ": " << run.summaries[index];
  }
  EXPECT_EQ(storedContents(), changedOnly);
}

} // namespace
