/*
 * Checks the short subtitle an object shows under its name, and what deleting an object does to
 * the store, the console and other holders of the same entity. A subtitle can be made by
 * subtitle() on one object or by makeSubtitles() on a whole list, and the central tests hold both
 * ways to the same texts and console lines. Two fixture functions fill a store with home-made rows
 * for those comparisons. Tests that care about what has been read save first and then reopen the
 * store, and they use no entity pointer from before a reopen afterwards.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/stored_monster_parts.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/object_deletion.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/data/races/dnd_subraces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

// The wrapper gets a raw pointer to an entity that the store's context inserted, so it is useful
// just as long as that context lives. The built-in side of the wrapper keeps its default.
std::shared_ptr<UVLClass> homeMadeClass(CustomPClass* entity) {
  auto wrapper = std::make_shared<UVLClass>();
  wrapper->isCustom = true;
  wrapper->customClass = entity;
  return wrapper;
}

// Kind and payload are set separately here, so they must agree: the kind picks which payload an
// object answers from, and a mismatch would read as an object without content.
UVLObjectPtr magicItemObject(const UVLMagicItem& magicItem) {
  auto object = std::make_shared<UVLObject>(UVLType::magicItem);
  object->magicItem = magicItem;
  return object;
}

// Each call makes a new object over the same entity, with no subtitle kept yet. The tests use this
// to read an entity's current text after another object has already fixed its own.
UVLObjectPtr deityObject(CustomPDeity* deity) {
  return UVLDeity{true, std::nullopt, deity}.asObject();
}

// An object made from a kind alone has every payload empty, so its subtitle has to fall back to
// the kind's display name. Going through allCases() covers a newly added kind without a change
// here.
TEST(UVLObjectSubtitleTest, KindsWithoutAPayloadOrWithNothingToSayShowTheirDisplayName) {
  for (const UVLType kind : UVLType::allCases()) {
    UVLObject object(kind);
    EXPECT_EQ(object.subtitle(), kind.proper()) << kind.rawValue();
  }
  // This one does have a payload, but a language has nothing to add to its kind, so the text is
  // still the display name.
  const UVLLanguage elvish{false, quorin::DnDLanguages::elvish, nullptr};
  EXPECT_EQ(elvish.asObject()->subtitle(), "Language");
}

// The text is made at the first call and kept in the object. A later change of the entity
// therefore shows in a new object, not in one that has already answered.
TEST(UVLObjectSubtitleTest, TheFirstTextIsKeptEvenWhenTheContentChanges) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  // Five hash signs separate the domains in the stored string, and the subtitle joins the pieces
  // with a comma and a space.
  EXPECT_TRUE(deity->setDomains("Life#####Light").ok());
  const UVLObjectPtr object = deityObject(deity);
  EXPECT_EQ(object->subtitle(), "Life, Light");
  EXPECT_TRUE(deity->setDomains("War").ok());
  EXPECT_EQ(object->subtitle(), "Life, Light");
  // A fresh object over the same entity reads the new value. This proves that the second write
  // took effect, so the unchanged text above comes from the kept subtitle.
  EXPECT_EQ(deityObject(deity)->subtitle(), "War");
}

TEST(UVLObjectSubtitleTest, EachKindSaysWhatMattersAboutIt) {
  ScopedStore store;
  auto* bareClass = store.context().insert<CustomPClass>();
  EXPECT_TRUE(bareClass->setName("Wanderer").ok());
  // The feature is deleted before a container is made around it, so the container holds an entity
  // that no longer has anything to tell. Its subtitle must still be made, and shows the level as
  // -1.
  auto* gone = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(store.context().deleteObject(gone));
  auto* oddItem = store.context().insert<CustomPMagicItem>();
  // No rarity has this name. The expected text is "Common Magic Item", so an unreadable rarity is
  // shown as common instead of being left out or printed as stored.
  EXPECT_TRUE(oddItem->setRarity("sparkly").ok());
  // Neither the spell nor the deity below gets any related content, so both fall back to the names
  // of their kinds, "Spell" and "Deity".
  auto* lonelySpell = store.context().insert<CustomPSpell>();
  auto* noDomains = store.context().insert<CustomPDeity>();
  auto* file = store.context().insert<VLCDFile>();
  EXPECT_TRUE(file->setName("Atlas.pdf").ok());
  auto* location = store.context().insert<CDMSPDFLocation>();
  EXPECT_TRUE(location->setFile(file).ok());
  // A tile's text is reached in two steps, from the location to its file and then to the file's
  // name. The location itself is given no name here.
  auto pdfTile = std::make_shared<UVLObject>(UVLType::pdfLocation);
  pdfTile->dmScreen = UVLDMScreenOption{.isCustom = true, .customPDFLocation = location};

  // The objects are made while the table is built and each is asked once, so no kept text can hide
  // a wrong one.
  const struct {
    UVLObjectPtr object;
    std::string subtitle;
  } cases[] = {
      {UVLObject::make(homeMadeClass(bareClass)), "No subclasses"},
      {UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, true,
                                                             gone, std::nullopt, std::nullopt)),
       "Level -1 Feature"},
      {UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::pactBoon, false, nullptr,
                                                             std::nullopt, std::nullopt)),
       "Pact Boon"},
      {magicItemObject(UVLMagicItem{true, std::nullopt, oddItem}), "Common Magic Item"},
      {UVLSpell{true, std::nullopt, lonelySpell}.asObject(), "Spell"},
      {deityObject(noDomains), "Deity"},
      {UVLDeity{false, quorin::DnDDeity::zeus, nullptr}.asObject(), "Tempest"},
      {pdfTile, "Atlas.pdf"},
  };
  for (const auto& [object, subtitle] : cases)
    EXPECT_EQ(object->subtitle(), subtitle) << object->type.rawValue();
}

// Texts as each kind has always written them, for cases at the edges of their formatting: a
// deity's stored domains with empty and blank pieces, casters whose label is empty, a monster
// whose type is not plain ASCII. Made alone and made with the list's shared rows, the same bytes.
TEST(UVLObjectSubtitleTest, EdgeCasesKeepTheirTextsAloneAndTogether) {
  ScopedStore store;
  // Stores a deity with exactly the given domain string and returns the entity, so that each odd
  // string below has its own row.
  const auto deity = [&](const std::string& domains) {
    auto* stored = store.context().insert<CustomPDeity>();
    EXPECT_TRUE(stored->setDomains(domains).ok());
    return stored;
  };
  // Splitting at the separators gives five pieces: empty, "Life", one space, "Light", empty. The
  // empty piece at the front leaves no trace, the blank one stays between its commas, and the
  // empty one at the end leaves a closing comma and space, hence "Life,  , Light, ".
  auto* pieces = deity("#####Life##### #####Light#####");
  auto* blank = deity("   ");
  // Ten hash signs are two separators around three empty pieces. Nothing visible remains, so the
  // text is the kind's name, as it is for the string of blanks above.
  auto* separators = deity("##########");
  auto* single = deity("Trickery");
  // A class with an empty name has an empty caster label. It is added to the spell below to show
  // that such a label is dropped without leaving a stray comma.
  auto* unnamed = store.context().insert<CustomPClass>();
  EXPECT_TRUE(unnamed->setName(std::string()).ok());
  auto* witch = store.context().insert<CustomPClass>();
  EXPECT_TRUE(witch->setName("Witch").ok());
  // Both the flag and the relationship are set, which places this subclass under the home-made
  // class; it is the one counted in "1 subclass".
  auto* subclass = store.context().insert<CustomPSubclass>();
  EXPECT_TRUE(subclass->setIsCustomClass(true).ok());
  EXPECT_TRUE(subclass->setCustomClass(witch).ok());
  // This spell has three casters, added in the order Wizard, Witch and the unnamed class. The
  // expected "WITCH, WIZ" shows that labels are sorted, that a built-in class is shortened, that a
  // home-made one is written out in capitals, and that the empty label disappears.
  auto* hex = store.context().insert<CustomPSpell>();
  auto* wizard = store.context().insert<QuorinObject>();
  EXPECT_TRUE(wizard->setName(std::string("Wizard")).ok());
  EXPECT_TRUE(wizard->setType(std::string("spell")).ok());
  EXPECT_TRUE(hex->addToStdCasters(wizard).ok());
  EXPECT_TRUE(hex->addToCustomCasters(witch).ok());
  EXPECT_TRUE(hex->addToCustomCasters(unnamed).ok());
  auto* ince = store.context().insert<CustomPMonster>();
  EXPECT_TRUE(ince->setRace(std::string("\u0130nce")).ok());
  // Two sizes are shown joined by a slash with one capital at the front: "Huge/gargantuan".
  EXPECT_TRUE(setStoredSizes({quorin::DnDSizes::huge, quorin::DnDSizes::gargantuan}, *ince).ok());
  EXPECT_TRUE(setStoredAlignments({quorin::DnDAlignment::lawfulGood}, *ince).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  // Each row holds a function that makes its object, not the object itself. An object keeps its
  // first subtitle, so the one put in the list and the one asked alone must be different objects.
  const struct {
    std::function<UVLObjectPtr()> make;
    std::string subtitle;
  } cases[] = {
      {[&] { return deityObject(pieces); }, "Life,  , Light, "},
      {[&] { return deityObject(blank); }, "Deity"},
      {[&] { return deityObject(separators); }, "Deity"},
      {[&] { return deityObject(single); }, "Trickery"},
      {[&] {
         return UVLSpell{true, std::nullopt, hex}.asObject();
       },
       "WITCH, WIZ"},
      {[&] {
         return UVLSpell{false, quorin::DnDSpells::fireball, nullptr}.asObject();
       },
       "SORC, WIZ"},
      {[&] {
         return UVLSpell{false, quorin::DnDSpells::bless, nullptr}.asObject();
       },
       "CLER, PAL"},
      {[&] { return UVLObject::make(homeMadeClass(witch)); }, "1 subclass"},
      {[&] { return UVLObject::make(homeMadeClass(unnamed)); }, "No subclasses"},
      {[&] {
         return UVLMonster{true, std::nullopt, ince}.asObject();
       },
       "Lawful Good, Huge/gargantuan I\u0307nce"},
      {[&] {
         return UVLMonster{false, quorin::DnDMonster::willOWisp, nullptr}.asObject();
       },
       "Chaotic Evil, Tiny Undead"},
      {[&] {
         return objectWith<&UVLObject::weapon>(UVLType::weapon,
                                               UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr});
       },
       "Martial Melee"},
      {[&] {
         return objectWith<&UVLObject::magicItem>(
             UVLType::magicItem, UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr});
       },
       "Uncommon Magic Item"},
  };
  // The list takes one new object per row in table order, so an index into the list is also an
  // index into the table.
  UVLObjectList together;
  for (const auto& c : cases)
    together.push_back(c.make());
  makeSubtitles(together);
  for (std::size_t index = 0; index < together.size(); ++index) {
    SCOPED_TRACE(cases[index].subtitle);
    EXPECT_EQ(cases[index].make()->subtitle(), cases[index].subtitle);
    // The kept text is read directly. Calling subtitle() here would make a missing text on the
    // spot and hide an object that makeSubtitles() had passed over.
    EXPECT_EQ(together[index]->cacheSubtitle.value_or("none made"), cases[index].subtitle);
  }
}

// Home-made objects of the kinds whose subtitles read related rows, each with and without them.
void fillSubtitleFixture(platform::store::ObjectContext& context) {
  // Returns the pointer it was given, so inserting, naming and keeping an entity fit in one
  // expression. It works for any entity whose setName() returns a status.
  auto named = [](auto* object, const std::string& name) {
    EXPECT_TRUE(object->setName(name).ok());
    return object;
  };
  // A stored reference points to built-in content by name and type, not by a relationship to
  // another row. Both parts must match for it to stand for something.
  auto reference = [&](const std::string& name, const std::string& type) {
    auto* made = named(context.insert<QuorinObject>(), name);
    EXPECT_TRUE(made->setType(type).ok());
    return made;
  };
  named(context.insert<CustomPClass>(), "Bare class");
  // This class is used twice: its subclasses are counted for its own text, and it is a home-made
  // caster of the full spell further down.
  auto* full = named(context.insert<CustomPClass>(), "Full class");
  for (const char* path : {"Path of ash", "Path of bone"}) {
    auto* subclass = named(context.insert<CustomPSubclass>(), path);
    EXPECT_TRUE(subclass->setIsCustomClass(true).ok());
    EXPECT_TRUE(subclass->setCustomClass(full).ok());
  }
  // One of these three references counts. "Nobody" names no subclass, and the second "Champion"
  // has the type of a feature. With the two home-made paths above, the class therefore reads "3
  // subclasses".
  for (const auto& [name, type] :
       {std::pair{"Champion", "subclass"}, std::pair{"Nobody", "subclass"}, std::pair{"Champion", "feature"}})
    EXPECT_TRUE(full->addToStdSubclasses(reference(name, type)).ok());
  // This subclass is tied to a built-in class by name alone. Its text is "subclass of Fighter",
  // and it is also one of the rows counted for the built-in Fighter.
  auto* orphan = named(context.insert<CustomPSubclass>(), "Orphan path");
  EXPECT_TRUE(orphan->setStdClassName("fighter").ok());

  named(context.insert<CustomPRace>(), "Bare race");
  // One home-made subrace and one reference to a built-in one give "2 subraces", so the count has
  // to add up both relationships.
  auto* race = named(context.insert<CustomPRace>(), "Full race");
  auto* subrace = named(context.insert<CustomPSubrace>(), "Zephyr");
  EXPECT_TRUE(subrace->setIsCustomRace(true).ok());
  EXPECT_TRUE(race->addToCustomSubraces(subrace).ok());
  EXPECT_TRUE(race->addToStdSubraces(reference("Lightfoot", "subrace")).ok());

  named(context.insert<CustomPSpell>(), "Bare spell");
  auto* spell = named(context.insert<CustomPSpell>(), "Full spell");
  EXPECT_TRUE(spell->addToStdCasters(reference("Wizard", "spell")).ok());
  EXPECT_TRUE(spell->addToCustomCasters(full).ok());

  named(context.insert<CustomPMonster>(), "Bare monster");
  auto* monster = named(context.insert<CustomPMonster>(), "Full monster");
  // Size and alignment are written as plain strings here, not with setStoredSizes() and
  // setStoredAlignments(). The tests therefore make a first list and save before they compare, so
  // that repairs to these records do not fall into the measured part.
  EXPECT_TRUE(monster->setSize(std::string("Large")).ok());
  EXPECT_TRUE(monster->setAlignment(std::string("Lawful Evil")).ok());
  EXPECT_TRUE(monster->setRace(std::string("giant")).ok());

  named(context.insert<CustomPDeity>(), "Bare deity");
  EXPECT_TRUE(named(context.insert<CustomPDeity>(), "Full deity")->setDomains("Life#####Light").ok());
}

using SubtitleKey = std::tuple<std::string, std::string, bool>; // kind, name, home-made

// The list's subtitles, in a context that has read nothing: relationships come prefetched with
// their objects and a class's subclasses are counted, not made; they must read as each object
// alone, reading its rows one by one, says.
TEST(UVLObjectSubtitleTest, TheListsTextsAreThoseOfEachObjectReadAlone) {
  ScopedStore store;
  fillSubtitleFixture(store.context());
  ASSERT_TRUE(CoreDataStack::saveContext());
  // A first list repairs the monsters' size and alignment records once.
  ASSERT_FALSE(allObjects().empty());
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Reopening drops everything the saving context held in memory, so the list below has to fetch
  // its rows and relationships itself.
  store.reopen();
  // The key includes the home-made flag because a home-made object may share its kind and name
  // with a built-in one. Two objects with the same full key would overwrite each other's text.
  std::map<SubtitleKey, std::string> listed;
  for (const UVLObjectPtr& object : allObjects())
    listed[{object->type.rawValue(), object->name(), object->isCustom()}] = object->subtitle();

  // A second reopening keeps the single objects from profiting from rows the list has read. The
  // map holds copies of strings, so it stays valid after this.
  store.reopen();
  std::vector<UVLObjectPtr> alone;
  // From here on each wrapper is built straight from its stored record. allObjects() is not used,
  // because its prefetched rows are the very thing under comparison.
  for (CustomPClass* stored : testing::storedRecords<CustomPClass>())
    alone.push_back(UVLObject::make(homeMadeClass(stored)));
  for (CustomPSubclass* stored : testing::storedRecords<CustomPSubclass>())
    alone.push_back(
        UVLObject::make(std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}})));
  for (CustomPRace* stored : testing::storedRecords<CustomPRace>())
    alone.push_back(UVLObject::make(std::make_shared<UVLRace>(UVLRace{true, std::nullopt, stored, {}})));
  for (CustomPSubrace* stored : testing::storedRecords<CustomPSubrace>())
    alone.push_back(
        UVLObject::make(std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, stored, {}})));
  for (CustomPSpell* stored : testing::storedRecords<CustomPSpell>())
    alone.push_back(UVLSpell{true, std::nullopt, stored}.asObject());
  for (CustomPMonster* stored : testing::storedRecords<CustomPMonster>())
    alone.push_back(UVLMonster{true, std::nullopt, stored}.asObject());
  for (CustomPDeity* stored : testing::storedRecords<CustomPDeity>())
    alone.push_back(deityObject(stored));
  // The fixture stores two classes, three subclasses, two races, one subrace, two spells, two
  // monsters and two deities, 14 in all. A new row of one of these kinds in the fixture must be
  // added to this number.
  ASSERT_EQ(alone.size(), 14u);
  for (const UVLObjectPtr& object : alone) {
    const SubtitleKey key{object->type.rawValue(), object->name(), true};
    // The check has to come before the lookup with brackets, which would insert an empty text for
    // a missing key and report a wrong subtitle instead of a missing object.
    ASSERT_TRUE(listed.contains(key)) << object->name();
    EXPECT_EQ(listed[key], object->subtitle()) << object->name();
  }
  // Built-in classes: the count of the subclasses each makes, home-made ones naming it included.
  std::size_t builtInClasses = 0;
  for (const auto& [key, subtitle] : listed) {
    const auto& [kind, name, homeMade] = key;
    if (homeMade || kind != UVLType(UVLType::classObject).rawValue()) continue;
    ++builtInClasses;
    for (const auto& uvlClass : UVLClass::allClasses(true, false, false))
      if (uvlClass->name() == name) {
        // The expected number comes from actually making the subclasses, while the list just
        // counts them. The singular is used for exactly one; zero would read "0 subclasses" here,
        // unlike the "No subclasses" of a home-made class.
        const std::size_t count = uvlClass->subclasses(false).size();
        EXPECT_EQ(subtitle, std::to_string(count) + (count == 1 ? " subclass" : " subclasses")) << name;
      }
  }
  // Without this lower bound the loop would also pass if the list contained no built-in class at
  // all.
  EXPECT_GT(builtInClasses, 10u);
  // The comparisons above show that both ways agree, not that they are right. These fixed texts
  // pin down the wording for the full rows of the fixture.
  const std::map<std::string, std::string> expected{
      {"Bare class", "No subclasses"}, {"Full class", "3 subclasses"},
      {"Full race", "2 subraces"},     {"Full spell", "FULL CLASS, WIZ"},
      {"Full deity", "Life, Light"},   {"Orphan path", "subclass of Fighter"},
  };
  for (const auto& [name, subtitle] : expected) {
    // The search goes by name alone, so a name used in this map must not be shared by another
    // listed object.
    auto found = std::find_if(listed.begin(), listed.end(),
                              [&](const auto& entry) { return std::get<1>(entry.first) == name; });
    // The iterator is dereferenced below, so the test must stop here if nothing was found.
    ASSERT_NE(found, listed.end()) << name;
    EXPECT_EQ(found->second, subtitle) << name;
  }
}

// Home-made classes that list built-in spells (one twice, one spell by two classes, a reference to
// a spell without a class), subclasses under built-in classes (one naming no class), a home-made
// race with references to a built-in subrace and to none, a home-made subrace of a built-in race.
void fillSharedRowsFixture(platform::store::ObjectContext& context) {
  // Each call inserts a new reference, so listing a spell twice for one class really gives two
  // rows. Passing null leaves the reference in the store with no class attached.
  const auto listing = [&](CustomPClass* caster, quorin::DnDSpells spell) {
    auto* reference = context.insert<QuorinObject>();
    EXPECT_TRUE(reference->setName(spell.recordName()).ok());
    EXPECT_TRUE(reference->setType(std::string("spell")).ok());
    if (caster != nullptr) EXPECT_TRUE(caster->addToStdSpells(reference).ok());
  };
  const auto caster = [&](const std::string& name) {
    auto* made = context.insert<CustomPClass>();
    EXPECT_TRUE(made->setName(name).ok());
    return made;
  };
  CustomPClass* witch = caster("Witch");
  CustomPClass* alchemist = caster("Alchemist");
  // Fireball ends up with three rows, two from the Witch and one from the Alchemist, and must name
  // each class once: "ALCHEMIST, SORC, WITCH, WIZ". Bless has one attached row and one loose row,
  // and the loose one must add nothing: "ALCHEMIST, CLER, PAL".
  listing(witch, quorin::DnDSpells::fireball);
  listing(witch, quorin::DnDSpells::fireball);
  listing(alchemist, quorin::DnDSpells::fireball);
  listing(alchemist, quorin::DnDSpells::bless);
  listing(nullptr, quorin::DnDSpells::bless);
  auto* windFolk = context.insert<CustomPRace>();
  EXPECT_TRUE(windFolk->setName(std::string("Wind folk")).ok());
  // The second name matches no built-in subrace, so the race must read "1 subrace" although it has
  // two references.
  for (const char* subrace : {"Lightfoot", "Nothing like it"}) {
    auto* reference = context.insert<QuorinObject>();
    EXPECT_TRUE(reference->setName(std::string(subrace)).ok());
    EXPECT_TRUE(reference->setType(std::string("subrace")).ok());
    EXPECT_TRUE(windFolk->addToStdSubraces(reference).ok());
  }
  auto* skyElf = context.insert<CustomPSubrace>();
  EXPECT_TRUE(skyElf->setName(std::string("Sky elf")).ok());
  // The race is named in lower case here while the list shows it as "Elf". The link is this
  // string, not a relationship.
  EXPECT_TRUE(skyElf->setRaceName(std::string("elf")).ok());
  // "fighter" raises the count of the built-in class by one. "nobody" names no class, and its row
  // must not disturb the counts of the others.
  for (const auto& [name, className] :
       {std::pair{"Path of rust", "fighter"}, std::pair{"Lost path", "nobody"}}) {
    auto* subclass = context.insert<CustomPSubclass>();
    EXPECT_TRUE(subclass->setName(std::string(name)).ok());
    EXPECT_TRUE(subclass->setStdClassName(std::string(className)).ok());
  }
}

// Every object's subtitle, made the list's way (the shared rows read once) and each alone, in a
// context that has read nothing: the same texts and the same console lines, also when the reads fail.
TEST(UVLObjectSubtitleTest, SubtitlesMadeTogetherAreThoseMadeAlone) {
  // The second case has no home-made content at all, and the third repeats the first with reads
  // that fail.
  const struct {
    const char* name;
    bool relatedRows;
    bool readsFail;
  } cases[] = {{"with related rows", true, false},
               {"without related rows", false, false},
               {"with failing reads", true, true}};
  for (const auto& [name, relatedRows, readsFail] : cases) {
    SCOPED_TRACE(name);
    ScopedStore store(testing::failingFast());
    if (relatedRows) {
      fillSubtitleFixture(store.context());
      fillSharedRowsFixture(store.context());
    }
    ASSERT_TRUE(CoreDataStack::saveContext());
    ASSERT_FALSE(allObjects().empty()); // the monsters' records repaired once
    ASSERT_TRUE(CoreDataStack::saveContext());
    store.reopen();
    // Both lists are made before the lock is taken, because listing the objects reads the store.
    // Two separate lists are needed since the objects keep their texts: asking the first list
    // again would prove nothing.
    const UVLObjectList together = allObjects();
    const UVLObjectList alone = allObjects();
    ASSERT_EQ(together.size(), alone.size());
    // The lock is optional because one case alone needs it. It is declared after the store, so it
    // is destroyed, and the lock given up, before the store goes away at the end of each round.
    std::optional<testing::WriteLock> lock;
    if (readsFail) {
      // A change not yet written makes every read write first, which the lock refuses.
      EXPECT_TRUE(store.context().insert<CustomPLanguage>()->setName(std::string("Pending")).ok());
      lock.emplace(store.path());
      ASSERT_TRUE(lock->isHeld());
    }
    std::vector<std::string> togetherTexts;
    std::vector<std::string> togetherLines;
    {
      // The inner block ends this capture before the next one starts, so the lines of the two ways
      // are collected apart.
      platform::foundation::LogCapture log;
      makeSubtitles(together);
      for (const UVLObjectPtr& object : together)
        togetherTexts.push_back(object->subtitle());
      togetherLines = log.lines();
    }
    platform::foundation::LogCapture log;
    for (std::size_t index = 0; index < alone.size(); ++index) {
      // Texts are compared by position, so both lists must have the same order. Stopping at the
      // first difference in names avoids a row of misleading failures.
      ASSERT_EQ(alone[index]->name(), together[index]->name());
      EXPECT_EQ(alone[index]->subtitle(), togetherTexts[index]) << alone[index]->name();
    }
    // The whole vectors are compared, so order and repetition count too: the shared reading may
    // not merge or move a line that the objects write alone.
    EXPECT_EQ(log.lines(), togetherLines);
    // Silence is expected in the second case alone. The right side is false, true and false for
    // the three cases, so related rows must cause console lines even when the reads succeed.
    EXPECT_EQ(togetherLines.empty(), !relatedRows && !readsFail);
  }
}

// The texts the shared rows give: casters by name, each stored class once; home-made subclasses and
// subraces counted under the class or race they name; references to no subrace not counted.
TEST(UVLObjectSubtitleTest, BuiltInContentCountsItsHomeMadeRows) {
  ScopedStore store;
  fillSharedRowsFixture(store.context());
  ASSERT_TRUE(CoreDataStack::saveContext());
  store.reopen();
  const UVLObjectList objects = allObjects();
  makeSubtitles(objects);
  // The two fallback texts tell failures apart: "not listed" means no object has this kind, name
  // and flag, while "none made" means the object is there but makeSubtitles() left it without a
  // text.
  const auto subtitleOf = [&](const std::string& kind, const std::string& name, bool homeMade = false) {
    for (const UVLObjectPtr& object : objects)
      if (object->type.rawValue() == kind && object->name() == name && object->isCustom() == homeMade)
        return object->cacheSubtitle.value_or("none made");
    return std::string("not listed");
  };
  // The built-in subclasses are counted at run time and one is added for "Path of rust", so an
  // addition to the built-in content does not break the test.
  const std::string fighterSubclasses =
      std::to_string(quorin::DnDClasses(quorin::DnDClasses::fighter).subclasses().size() + 1);
  EXPECT_EQ(subtitleOf(UVLType(UVLType::classObject).rawValue(), "Fighter"),
            fighterSubclasses + " subclasses");
  EXPECT_EQ(subtitleOf(UVLType(UVLType::spell).rawValue(), "Fireball"), "ALCHEMIST, SORC, WITCH, WIZ");
  EXPECT_EQ(subtitleOf(UVLType(UVLType::spell).rawValue(), "Bless"), "ALCHEMIST, CLER, PAL");
  EXPECT_EQ(subtitleOf(UVLType(UVLType::race).rawValue(), "Wind folk", true), "1 subrace");
  // "Sky elf" is the one added to the built-in subraces of the elf.
  const std::size_t elfSubraces =
      quorin::DnDSubraces::actions().getSubracesFor(quorin::DnDRaces(quorin::DnDRaces::elf)).size() + 1;
  EXPECT_EQ(subtitleOf(UVLType(UVLType::race).rawValue(), "Elf"), std::to_string(elfSubraces) + " subraces");
}

TEST(UVLObjectDeleteTest, BuiltInObjectsAreRefusedAndMissingEntitiesReported) {
  ScopedStore store;
  // This unsaved row serves as a marker. If a refused deletion saved the context anyway,
  // hasChanges() would turn false.
  EXPECT_TRUE(store.context().insert<CustomPDeity>()->setName("Unsaved").ok());
  platform::foundation::LogCapture log;
  UVLDeity{false, quorin::DnDDeity::zeus, nullptr}.asObject()->delete_();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"UVLObject.delete() not custom"});
  EXPECT_TRUE(store.context().hasChanges()); // nothing saved

  log.clear();
  // The object claims to be home-made but has no entity. The first line shows the error text that
  // stands in for its name, the second reports that nothing was found; again nothing is saved.
  UVLLanguage{true, std::nullopt, nullptr}.asObject()->delete_();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"UVLObject.delete() : error - custom language",
                                                   "UVLObject.delete() no custom object found Language"}));
  EXPECT_TRUE(store.context().hasChanges());
}

TEST(UVLObjectDeleteTest, DeletingRemovesTheEntitySavesAndLeavesNothingShowingIt) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName("Ana").ok());
  EXPECT_TRUE(deity->setDomains("Life").ok());
  const UVLObjectPtr object = deityObject(deity);
  // This object shares the entity but takes no part in the deletion. It must notice the loss by
  // itself when it is next asked for its name.
  const UVLObjectPtr otherHolder = deityObject(deity);
  // Asking now makes the object keep "Life". After the deletion it must say "Deity", so deleting
  // has to drop the kept text as well.
  EXPECT_EQ(object->subtitle(), "Life");

  platform::foundation::LogCapture log;
  object->delete_();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"UVLObject.delete() : Ana"});
  // No pending changes means that delete_() saved the context itself. Reopening the store at the
  // end confirms it from what was written.
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(getCustomDeities().empty());
  EXPECT_EQ(object->name(), "error - custom deity");
  EXPECT_EQ(otherHolder->name(), "error - custom deity");
  EXPECT_EQ(object->subtitle(), "Deity");
  store.reopen();
  EXPECT_TRUE(getCustomDeities().empty());
}

TEST(UVLObjectDeleteTest, DeletingAFeatureEmptiesTheFeatureCache) {
  ScopedStore store;
  DnDCache& cache = DnDCache::shared();
  // The cache must hold something before the deletion, otherwise the two checks for emptiness
  // below would pass without proving anything.
  ASSERT_FALSE(cache.quickFeatureContainers(true).empty());
  auto* feature = store.context().insert<CustomPFeature>();
  // The deleted feature is a new one, made after the cache was filled. The whole cache is still
  // emptied, for both values of the flag, so clearing does not depend on the feature being in it.
  EXPECT_TRUE(feature->setName("Unrelated to the cache").ok());
  UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, true, feature,
                                                        std::nullopt, std::nullopt))
      ->delete_();
  EXPECT_TRUE(cache.currentFeatureContainers(true).empty());
  EXPECT_TRUE(cache.currentFeatureContainers(false).empty());
  EXPECT_TRUE(feature->isDeleted());
}

} // namespace
// The detail screen must not say "deleted" for a deletion the store did not keep.
TEST(UVLObjectDeleteTest, DeletionThatCannotBeSavedIsReportedAsNotSaved) {
  ScopedStore store;
  auto* deity = store.context().insert<CustomPDeity>();
  EXPECT_TRUE(deity->setName("Ana").ok());
  // The deity has to be written before the lock is taken, so that there is a stored row which the
  // failed deletion can leave behind.
  ASSERT_TRUE(CoreDataStack::saveContext());
  testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  platform::foundation::LogCapture log;
  EXPECT_EQ(deleteStoredEntity(*deityObject(deity)), Deletion::notSaved);
  // The lock is released before the store is opened again. The count below then comes from the
  // stored data and not from the context in which the deity was deleted.
  lock.release();
  store.reopen();
  EXPECT_EQ(getCustomDeities().size(), 1u);
}

// A tile on DM screens: its options go with it, and the screens stay.
TEST(UVLObjectDeleteTest, DeletingATileRemovesTheScreenOptionsShowingIt) {
  ScopedStore store;
  auto* tile = store.context().insert<CDMSSimpleText>();
  EXPECT_TRUE(tile->setName("Rules of the house").ok());
  auto* screen = store.context().insert<Screen>();
  // Two options show the same tile, so removing just the first one found would not be enough.
  for (int copy = 0; copy < 2; ++copy) {
    auto* option = store.context().insert<ScreenOption>();
    EXPECT_TRUE(option->setCustomSimpleText(tile).ok());
    EXPECT_TRUE(option->setMainScreen(screen).ok());
  }
  // This option is on the same screen but shows no tile. It must survive, which proves that
  // options are removed by their tile and not by their screen.
  auto* unrelated = store.context().insert<ScreenOption>();
  EXPECT_TRUE(unrelated->setMainScreen(screen).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  UVLDMScreenOption option;
  option.isCustom = true;
  option.customSimpleText = tile;
  // The kind of the object and the tile set in its screen option must name the same sort of
  // content, since the entity to delete is found through both.
  auto object = std::make_shared<UVLObject>(UVLType::simpleText);
  object->dmScreen = option;
  EXPECT_EQ(deleteStoredEntity(*object), Deletion::deleted);
  store.reopen();
  EXPECT_EQ(testing::storedCount<CDMSSimpleText>(), 0u);
  EXPECT_EQ(testing::storedCount<Screen>(), 1u);
  const auto options = testing::storedRecords<ScreenOption>();
  // Of three stored options the two showing the tile are gone. The one left has no tile, and the
  // screen's own list has shrunk to it as well.
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options.front()->customSimpleText(), nullptr);
  EXPECT_EQ(options.front()->mainScreen()->options().size(), 1u);
}

} // namespace velmora
