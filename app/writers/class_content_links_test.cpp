#include "app/writers/class_content_links.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/writers/content_writer.h"
#include "app/writers/testing/writer_inputs.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDSpellCastingClasses;
using quorin::DnDSpells;
using quorin::DnDStats;
using velmora::testing::builtInFeature;
using velmora::testing::homeMadeFeature;
using velmora::testing::insertNamed;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using Names = std::vector<std::string>;

UVLClass builtInClass(DnDClasses::Case classCase) {
  return UVLClass{false, classCase, nullptr, {}};
}

std::shared_ptr<quorin::VLSpellTable> castingTable() {
  auto table = std::make_shared<quorin::VLSpellTable>();
  table->castingAbility = DnDStats::intelligence;
  table->casterLists = {DnDSpellCastingClasses::cleric}; // replaced by what the class follows
  return table;
}

// A home-made spell that lists the given built-in classes as its casters.
CustomPSpell* homeMadeSpell(ScopedStore& store, const std::string& name, const Names& casterNames) {
  auto* spell = insertNamed<CustomPSpell>(name);
  EXPECT_TRUE(spell->setSchool(std::string("Evocation")).ok());
  for (const std::string& casterName : casterNames) {
    auto* reference = store.context().insert<QuorinObject>();
    EXPECT_TRUE(reference->setName(casterName).ok());
    EXPECT_TRUE(reference->setType("class").ok());
    EXPECT_TRUE(spell->addToStdCasters(reference).ok());
  }
  return spell;
}

Names classSpellNames(const CustomPClass& customClass) {
  Names names;
  for (const CustomPSpell* spell : customClass.spells())
    names.push_back(spell->name().value_or(""));
  std::ranges::sort(names);
  return names;
}

// A class that casts from its own list of one home-made spell, with a table and a followed class.
struct CastingClass {
  ScopedStore store;
  CustomPClass* customClass = store.context().insert<CustomPClass>();
  CustomPClass* followed = store.context().insert<CustomPClass>();
  CustomPSpell* ownSpell = homeMadeSpell(store, "Glue", {});

  CastingClass() {
    WriteCheck check;
    replaceStoredSpells(*customClass, true, castingTable(), {}, true,
                        std::vector<UVLSpell>{UVLSpell{true, std::nullopt, ownSpell}}, false, check);
    EXPECT_TRUE(check.ok());
    EXPECT_TRUE(customClass->addToCustomSpellcastingClasses(followed).ok());
  }
};

TEST(ReplaceStoredSpells, FollowingListsLinksEveryHomeMadeSpellThoseClassesCast) {
  struct Case {
    const char* name;
    std::vector<UVLClass> followed;
    std::vector<DnDSpellCastingClasses> casterLists;
    Names linkedSpells;
  };
  const Case cases[] = {
      {"the wizard list",
       {builtInClass(DnDClasses::wizard)},
       {DnDSpellCastingClasses::wizard},
       {"Arc", "Glue", "Unlisted"}},
      {"a non-caster adds no list", {builtInClass(DnDClasses::barbarian)}, {}, {"Glue", "Unlisted"}},
      {"no list at all takes every spell", {}, {}, {"Arc", "Glue", "Prayer", "Unlisted"}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    CastingClass setUp;
    homeMadeSpell(setUp.store, "Arc", {"Wizard", "Sorcerer"});
    homeMadeSpell(setUp.store, "Prayer", {"Cleric"});
    homeMadeSpell(setUp.store, "Unlisted", {});
    platform::foundation::LogCapture log;

    WriteCheck check;
    replaceStoredSpells(*setUp.customClass, true, castingTable(), testCase.followed, false, std::nullopt,
                        false, check);
    EXPECT_TRUE(check.ok());

    EXPECT_TRUE(log.contains("was a spell caster, updating table"));
    EXPECT_EQ(classSpellNames(*setUp.customClass), testCase.linkedSpells);
    EXPECT_TRUE(setUp.customClass->customSpellcastingClasses().empty());
    EXPECT_FALSE(setUp.customClass->hasCustomSpellList());
    ASSERT_NE(setUp.customClass->spellTable(), nullptr);
    EXPECT_EQ(getSpellCastingClasses(setUp.customClass->spellTable()->casterLists()), testCase.casterLists);
    EXPECT_EQ(storedCount<CustomPSpellTable>(), 1u) << "the old table is gone";
  }
}

TEST(ReplaceStoredSpells, FollowedHomeMadeClassesAreLinkedAndNameTheSpellsTheyCast) {
  CastingClass setUp;
  auto* artificer = insertNamed<CustomPClass>("Artificer");
  auto* tinker = homeMadeSpell(setUp.store, "Tinker", {});
  EXPECT_TRUE(tinker->addToCustomCasters(artificer).ok());
  homeMadeSpell(setUp.store, "Smite", {"Paladin"});

  WriteCheck check;
  replaceStoredSpells(*setUp.customClass, true, castingTable(), {UVLClass{true, std::nullopt, artificer, {}}},
                      false, std::nullopt, false, check);
  EXPECT_TRUE(check.ok());

  EXPECT_EQ(setUp.customClass->customSpellcastingClasses(), std::vector<CustomPClass*>{artificer});
  EXPECT_EQ(classSpellNames(*setUp.customClass), (Names{"Glue", "Tinker"})) << "Glue lists no caster";
}

TEST(ReplaceStoredSpells, AnOwnListLinksHomeMadeSpellsAndNamesBuiltInOnes) {
  CastingClass setUp;
  const std::vector<UVLSpell> ownList{
      UVLSpell{false, DnDSpells::fireball, nullptr}, UVLSpell{true, std::nullopt, setUp.ownSpell},
      UVLSpell{false, DnDSpells::melfsAcidArrow, nullptr}, UVLSpell{false, std::nullopt, nullptr}};

  WriteCheck check;
  replaceStoredSpells(*setUp.customClass, true, castingTable(), {builtInClass(DnDClasses::wizard)}, true,
                      ownList, false, check);
  EXPECT_TRUE(check.ok());

  EXPECT_EQ(referenceNames("spell"), (Names{"Acid Arrow", "Fireball", "error"}));
  for (const QuorinObject* reference : setUp.customClass->stdSpells())
    EXPECT_EQ(reference->recoveryName(), std::nullopt) << "found again by name";
  EXPECT_EQ(classSpellNames(*setUp.customClass), Names{"Glue"});
  EXPECT_TRUE(setUp.customClass->hasCustomSpellList());
  EXPECT_TRUE(getSpellCastingClasses(setUp.customClass->spellTable()->casterLists()).empty());

  replaceStoredSpells(*setUp.customClass, true, castingTable(), {}, true, std::nullopt, false, check);
  EXPECT_TRUE(check.ok());
  EXPECT_TRUE(referenceNames("spell").empty()) << "no list counts as an empty one";
  EXPECT_TRUE(setUp.customClass->spells().empty());
}

// A stored own list holds every spell linked to the class: the creator's list, which showed them
// all, takes their place; a file's list joins them, the spells that name the class kept.
TEST(ReplaceStoredSpells, AnOwnListStoredBeforeIsReplacedByTheCreatorsAndJoinedByAFilesList) {
  const struct {
    const char* what;
    bool joinsLinked;
    Names linked;
  } cases[] = {
      {"the creator's list", false, {"Ash"}},
      {"a file's list", true, {"Ash", "Cinder", "Glue"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CastingClass setUp;
    auto* cinder = homeMadeSpell(setUp.store, "Cinder", {});
    EXPECT_TRUE(cinder->addToCustomCasters(setUp.customClass).ok());
    auto* ash = homeMadeSpell(setUp.store, "Ash", {});
    WriteCheck check;
    replaceStoredSpells(*setUp.customClass, true, castingTable(), {}, true,
                        std::vector<UVLSpell>{UVLSpell{true, std::nullopt, ash}}, c.joinsLinked, check);
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(classSpellNames(*setUp.customClass), c.linked);
  }
}

TEST(ReplaceStoredSpells, ANonCasterOrMissingTableDropsEverythingAndKeepsTheListFlag) {
  for (const bool isSpellcaster : {false, true}) {
    SCOPED_TRACE(isSpellcaster);
    CastingClass setUp;
    platform::foundation::LogCapture log;

    WriteCheck check;
    replaceStoredSpells(*setUp.customClass, isSpellcaster, isSpellcaster ? nullptr : castingTable(),
                        {builtInClass(DnDClasses::wizard)}, false, std::nullopt, false, check);
    EXPECT_TRUE(check.ok());

    EXPECT_EQ(setUp.customClass->spellTable(), nullptr);
    EXPECT_EQ(storedCount<CustomPSpellTable>(), 0u);
    EXPECT_TRUE(setUp.customClass->spells().empty());
    EXPECT_TRUE(setUp.customClass->customSpellcastingClasses().empty());
    EXPECT_TRUE(setUp.customClass->hasCustomSpellList());
    EXPECT_FALSE(setUp.ownSpell->isDeleted());
    EXPECT_FALSE(setUp.followed->isDeleted());
    EXPECT_FALSE(log.contains("was a spell caster, updating table"));
  }
}

// Every owner kind: built-in features referenced, home-made ones linked; replacing with nothing
// deletes the references and only unlinks the home-made features.
template <class Owner>
void checkFeatureReplacement() {
  ScopedStore store;
  auto* owner = store.context().insert<Owner>();
  auto* homeMade = store.context().insert<CustomPFeature>();
  const auto builtIn = quorin::DnDFeatures::allCases().front();
  WriteCheck check;
  replaceStoredFeatures(
      *owner, {builtInFeature(builtIn), homeMadeFeature(homeMade), std::make_shared<UVLFeatureContainer>()},
      check);
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(owner->features(), std::vector<CustomPFeature*>{homeMade});
  ASSERT_EQ(owner->stdFeatures().size(), 1u);
  EXPECT_EQ(owner->stdFeatures()[0]->name(), builtIn.proper());
  EXPECT_EQ(owner->stdFeatures()[0]->recoveryName(), builtIn.rawValue());

  replaceStoredFeatures(*owner, {}, check);
  EXPECT_TRUE(check.ok());
  EXPECT_TRUE(owner->features().empty());
  EXPECT_TRUE(referenceNames("feature").empty());
  EXPECT_FALSE(homeMade->isDeleted());
}

TEST(ReplaceStoredFeatures, EveryOwnerKindReferencesBuiltInAndLinksHomeMadeFeatures) {
  checkFeatureReplacement<CustomPClass>();
  checkFeatureReplacement<CustomPSubclass>();
  checkFeatureReplacement<CustomPRace>();
  checkFeatureReplacement<CustomPSubrace>();
}

TEST(ReplaceStoredLanguages, BuiltInLanguagesAreReferencedAndHomeMadeOnesOnlyUnlinked) {
  ScopedStore store;
  auto* customClass = store.context().insert<CustomPClass>();
  auto* croak = store.context().insert<CustomPLanguage>();
  WriteCheck check;
  replaceStoredLanguages(*customClass,
                         {UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr},
                          UVLLanguage{true, std::nullopt, croak}, UVLLanguage{false, std::nullopt, nullptr}},
                         check);
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(referenceNames("language"), Names{"Elvish"});
  EXPECT_EQ(customClass->customLanguages(), std::vector<CustomPLanguage*>{croak});

  replaceStoredLanguages(*customClass, {}, check);
  EXPECT_TRUE(check.ok());
  EXPECT_TRUE(referenceNames("language").empty());
  EXPECT_TRUE(customClass->customLanguages().empty());
  EXPECT_FALSE(croak->isDeleted());
}

} // namespace
