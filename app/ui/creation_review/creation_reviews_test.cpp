/*
 * Checks the reviews of the content kinds by storing an entity, setting a few of its fields,
 * wrapping it in its payload and comparing what `reviewOf` returns. Most tests read the titles,
 * contents and card straight from that value; the last one goes through `setUpDetail` and counts
 * the boxes on a real pane. Exact title lists pin the order of the sections, while single contents
 * are looked up by title. Fields a test leaves unset matter as much as those it sets, because the
 * fallback texts are part of what is compared.
 */
#include "app/ui/creation_review/creation_reviews.h"

#include "app/store/stored_dice.h"
#include "app/store/testing/damage_roll.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "platform/foundation/log.h"
#include "platform/ui/stack_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using Strings = std::vector<std::string>;

// Googletest builds a new fixture for each test, so every test starts with its own store and
// entities from one test can't show up in another.
class CreationReviewTest : public ::testing::Test {
protected:
  testing::ScopedStore store;

  // Stores an entity through the shared test helper. Unlike an entity from `bare`, it comes with a
  // source: the reviews below read "Homebrew" for it where a bare one reads "None".
  template <class Entity>
  Entity* stored(const std::string& name) {
    return testing::storeNamed<Entity>(store, name);
  }
  // Inserts an entity and sets nothing but its name, for tests that need the fallbacks of
  // untouched fields. The check is an `EXPECT` because a fatal `ASSERT` can't be used in a
  // function that returns a value.
  template <class Entity>
  Entity* bare(const std::string& name) {
    auto* entity = store.context().insert<Entity>();
    EXPECT_TRUE(entity->setName(name).ok());
    return entity;
  }

  // Finds the first box with this title and returns the content at the same index, relying on the
  // two lists being of equal length. A missing title gives a marker such as "<no Size>", so a
  // failed comparison names the section that was absent.
  static std::string contentOf(const CreationReview& review, const std::string& title) {
    const auto found = std::find(review.titles.begin(), review.titles.end(), title);
    if (found == review.titles.end()) return "<no " + title + ">";
    return review.contents[static_cast<std::size_t>(found - review.titles.begin())];
  }
  static bool hasTitle(const CreationReview& review, const std::string& title) {
    return std::find(review.titles.begin(), review.titles.end(), title) != review.titles.end();
  }
};

// The detail screen keeps what it showed when an object's stored entity is gone: every kind but
// the item and the deity, which also review built-in content, gives no review.
TEST_F(CreationReviewTest, MissingOrBuiltInPayloadGivesNoReviewExceptItemsAndDeities) {
  for (const testing::KindFixture& fixture : testing::kindFixtures()) {
    // The fixtures also cover kinds that aren't content; those have no review to compare here.
    if (!fixture.kind.isContentKind()) continue;
    SCOPED_TRACE(std::string(fixture.kind.rawValue()));
    const bool reviewsBuiltIn = fixture.kind == UVLType::item || fixture.kind == UVLType::deity;
    // A home-made payload with no entity at all, the first of the three ways in which the stored
    // object can be missing in this test.
    UVLObjectPtr missing = fixture.homeMade(nullptr);
    EXPECT_EQ(reviewOf(*missing).has_value(), reviewsBuiltIn);
    UVLObjectPtr builtIn = fixture.builtIn();
    EXPECT_EQ(reviewOf(*builtIn).has_value(), reviewsBuiltIn);
    platform::store::ManagedObject* entity = fixture.storeEntity(store, "Gone");
    UVLObjectPtr homeMade = fixture.homeMade(entity);
    // A magic item without a base type has no review even while it is stored, as
    // `MagicItemTypeTextsAndWeight` shows, so this kind is left out of the check.
    if (fixture.kind != UVLType::magicItem) {
      EXPECT_TRUE(reviewOf(*homeMade).has_value());
    }
    // The wrapper was made before the deletion and is reviewed again after it, so the review has
    // to notice that the entity is gone and not rely on what held when it was wrapped.
    ASSERT_TRUE(store.context().deleteObject(entity));
    EXPECT_EQ(reviewOf(*homeMade).has_value(), reviewsBuiltIn);
  }
}

TEST_F(CreationReviewTest, BareFeatureShowsFourSectionsWithFallbacks) {
  auto* feature = bare<CustomPFeature>("Bare");
  ASSERT_TRUE(feature->setType("leveledFeature").ok());
  auto container = convert(feature);
  ASSERT_TRUE(container);
  const auto review = reviewOf(*container);
  ASSERT_TRUE(review);
  // Comparing the whole list also proves that there is no "Level" section: the level was never
  // set.
  EXPECT_EQ(review->titles, (Strings{"Description", "Special Effects", "Variant", "Source"}));
  // The description has its own marked fallback, "❌ None", while the source falls back to the
  // plain "None".
  EXPECT_EQ(review->contents, (Strings{"❌ None", "This feature has 0 special effect(s)",
                                       "This feature has no variants", "None"}));
  EXPECT_EQ(review->card.state, vlo::VLOCardState::medium);
  EXPECT_EQ(review->card.title, "Bare");
  EXPECT_EQ(review->card.subtitle1, "Custom");
  EXPECT_FALSE(review->card.badge);
}

// Covers two rules at once: a level of 0 drops the "Level" section, and a description counts as
// missing when it holds nothing but white space.
TEST_F(CreationReviewTest, FeatureLevelAndDescriptionRules) {
  struct Case {
    std::int16_t level;
    std::string description;
    Strings firstTitles;
    std::string firstContent;
    std::string shownDescription;
  };
  // With level 3 the level comes first and the blank description reads "❌ None". With level 0 the
  // description moves to the front, and " word " keeps its outer spaces because the text is tested
  // for blankness but not trimmed.
  const std::vector<Case> cases{
      {3, "  \r\n ", {"Level", "Description"}, "Level 3", "❌ None"},
      {0, " word ", {"Description", "Special Effects"}, " word ", " word "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    auto* feature = stored<CustomPFeature>("Strike");
    ASSERT_TRUE(feature->setType("leveledFeature").ok());
    ASSERT_TRUE(feature->setLevel(c.level).ok());
    ASSERT_TRUE(feature->setFeatureDescription(c.description).ok());
    auto container = convert(feature);
    const auto review = reviewOf(*container);
    ASSERT_TRUE(review);
    // Only the first two titles are compared, since they are enough to show whether the level
    // section is there.
    EXPECT_EQ(Strings(review->titles.begin(), review->titles.begin() + 2), c.firstTitles);
    EXPECT_EQ(review->contents.front(), c.firstContent);
    EXPECT_EQ(contentOf(*review, "Description"), c.shownDescription);
    EXPECT_NE(contentOf(*review, "Source"), "None");
    EXPECT_TRUE(review->card.badge);
  }
}

TEST_F(CreationReviewTest, SpellDamageTexts) {
  // `prefix` is the text before the first roll, and `lineEnds` holds the end of each roll's line
  // in the order expected. The dice wording in front of each end isn't compared.
  struct Case {
    std::string name;
    std::int16_t level;
    std::int16_t appliedDamageIndex;
    std::vector<std::optional<std::int64_t>> rollLevels; // character level for a cantrip, else slot
    std::string prefix;
    Strings lineEnds;
  };
  // A cantrip roll without a level reads as level -1. Index 2 names an attack roll and index 1 a
  // DC roll in the introduction, which is shown even when there are no rolls; with index 0 and no
  // rolls the section reads "None".
  const std::vector<Case> cases{
      {"cantrip without level", 0, 0, {std::nullopt}, "", {" when cast at character level -1"}},
      {"two rolls after an attack",
       3,
       2,
       {3, 5},
       "Damage applied after a successful attack roll\r\n\r\n",
       {" when cast at level 3", " when cast at level 5"}},
      {"no rolls after a DC roll",
       2,
       1,
       {},
       "Damage applied based on the results of the target(s) DC roll\r\n\r\n",
       {}},
      {"no rolls and no index", 2, 0, {}, "None", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* spell = stored<CustomPSpell>(c.name);
    ASSERT_TRUE(spell->setLevel(c.level).ok());
    ASSERT_TRUE(spell->setAppliedDamageIndex(c.appliedDamageIndex).ok());
    for (const auto& level : c.rollLevels) {
      // The conditional below yields the chosen member itself, so the assignment writes to `level`
      // for a cantrip (spell level 0) and to `slotLevel` for any other spell.
      auto roll = testing::damageRoll(2, 6, quorin::DnDDamageTypes::fire);
      (c.level == 0 ? roll->level : roll->slotLevel) = level;
      ASSERT_TRUE(spell->addToDamageDice(createCDDice(*roll)).ok());
    }
    const auto review = reviewOf(UVLSpell{true, std::nullopt, spell});
    ASSERT_TRUE(review);
    const std::string damage = contentOf(*review, "Damage");
    ASSERT_EQ(damage.substr(0, c.prefix.size()), c.prefix);
    std::string lines = damage.substr(c.lineEnds.empty() ? 0 : c.prefix.size());
    // Without rolls there are no lines to walk through, and the comparison with the prefix was the
    // whole check.
    if (c.lineEnds.empty()) continue;
    // `from` marks how far the text has been matched. Each search starts there, so the ends must
    // appear in the listed order.
    std::size_t from = 0;
    for (const std::string& end : c.lineEnds) {
      const std::size_t at = lines.find(end, from);
      ASSERT_NE(at, std::string::npos) << lines;
      from = at + end.size();
      // If text follows a matched end, it has to start with a line break. For the rolls at levels
      // 3 and 5 this applies after the first line and is skipped after the second, where the text
      // stops.
      if (from < lines.size()) {
        EXPECT_EQ(lines.substr(from, 2), "\r\n");
      }
    }
    // The last end must also be the end of the text, so a trailing line break or an extra roll
    // would fail here.
    EXPECT_EQ(from, lines.size());
  }
}

// The level is left unset and reads as a cantrip, and the school is a raw value that matches no
// school, which gives "error" as the second subtitle.
TEST_F(CreationReviewTest, SpellCardAndFixedSections) {
  auto* spell = stored<CustomPSpell>("Glimmer");
  ASSERT_TRUE(spell->setSchool("nonsense").ok());
  ASSERT_TRUE(spell->setIsRitual(true).ok());
  ASSERT_TRUE(spell->setOfficialDescription("  ").ok());
  ASSERT_TRUE(spell->setRange(" 60 ft ").ok());
  const auto review = reviewOf(UVLSpell{true, std::nullopt, spell});
  ASSERT_TRUE(review);
  EXPECT_EQ(review->card.title, "Glimmer");
  EXPECT_EQ(review->card.subtitle1, "Cantrip");
  EXPECT_EQ(review->card.subtitle2, "error");
  EXPECT_EQ(review->card.color, Color::fromRgb255(241, 90, 37));
  EXPECT_FALSE(review->card.secondColor);
  // The full list shows that these sections are present even when nothing was stored for them, as
  // for the casting time and the duration.
  EXPECT_EQ(review->titles, (Strings{"Casting Time", "Range", "Components", "Duration", "Ritual", "Casters",
                                     "Damage", "Official Description", "Additional Information", "Source"}));
  EXPECT_EQ(review->contents[0], "None");
  // Stored text is shown with its spaces, whereas the description of two spaces counts as blank
  // and gets its fallback.
  EXPECT_EQ(review->contents[1], " 60 ft ");
  EXPECT_EQ(contentOf(*review, "Ritual"), "CAN cast spell as ritual");
  EXPECT_EQ(contentOf(*review, "Casters"), "Any");
  EXPECT_EQ(contentOf(*review, "Official Description"), "❌ None");
  EXPECT_EQ(contentOf(*review, "Source"), "Homebrew");
}

// Reviews a class with nothing but what the helper stores, so each expected text below is the
// fallback for an unset field.
TEST_F(CreationReviewTest, ClassReviewFallbacksAndSectionOrder) {
  // The variable hides the fixture's `stored` from its own initializer onwards, so the helper can
  // be reached only through `this->`.
  auto* stored = this->stored<CustomPClass>("Mage");
  const UVLClass uvlClass{true, std::nullopt, stored, {}};
  const auto review = reviewOf(uvlClass);
  ASSERT_TRUE(review);
  EXPECT_EQ(review->titles,
            (Strings{"Description", "Hit Dice", "Level Adjustments", "Skill Proficiencies", "Saving Throws",
                     "Recommended Stats", "Weapon Proficiencies", "Armor Proficiencies", "Tool Proficiencies",
                     "Starting Equipment", "Subclass Unlock Level", "Spells", "Source"}));
  // An unset hit die is shown as the number 0 and not as "None".
  EXPECT_EQ(contentOf(*review, "Hit Dice"), "d0");
  EXPECT_EQ(contentOf(*review, "Subclass Unlock Level"), "Unlock subclass at level 21");
  EXPECT_EQ(contentOf(*review, "Spells"), "Cannot cast spells");
  EXPECT_EQ(contentOf(*review, "Recommended Stats"), "Primary : None\r\nSecondary : None");
  EXPECT_EQ(review->card.subtitle2, "Class");
  // The wrapper is kept in a variable because the expected shade is derived from its own colour,
  // darkened by 20.
  EXPECT_EQ(review->card.secondColor, uvlClass.color().darkened(20));
}

// A class shows its features without the level line; every other kind with features keeps it.
TEST_F(CreationReviewTest, FeaturesOfAClassLeaveOutTheirLevelLine) {
  auto* customClass = stored<CustomPClass>("Mage");
  auto* subclass = stored<CustomPSubclass>("School");
  auto* feature = stored<CustomPFeature>("Arcane Ward");
  ASSERT_TRUE(feature->setType("leveledFeature").ok());
  ASSERT_TRUE(feature->setLevel(2).ok());
  ASSERT_TRUE(feature->setFeatureDescription("A ward.").ok());
  // The same feature is attached to both the class and the subclass, so any difference between the
  // two texts comes from the review and not from the data.
  ASSERT_TRUE(customClass->addToFeatures(feature).ok());
  ASSERT_TRUE(subclass->addToFeatures(feature).ok());
  const auto classReview = reviewOf(UVLClass{true, std::nullopt, customClass, {}});
  const auto subclassReview = reviewOf(UVLSubclass{true, std::nullopt, subclass, {}});
  ASSERT_TRUE(classReview && subclassReview);
  const std::string inClass = contentOf(*classReview, "Arcane Ward");
  const std::string inSubclass = contentOf(*subclassReview, "Arcane Ward");
  EXPECT_EQ(inClass.find("Level"), std::string::npos) << inClass;
  // `rfind` with position 0 can match only at the very start, so this tests that the text begins
  // with "Level : 2".
  EXPECT_EQ(inSubclass.rfind("Level : 2", 0), 0u) << inSubclass;
}

TEST_F(CreationReviewTest, SubclassWithoutParentAsksForRepairAndStillReviews) {
  // The capture has to exist before `reviewOf` runs, because the message is logged while the
  // review is being built.
  platform::foundation::LogCapture log;
  auto* subclass = stored<CustomPSubclass>("Orphan");
  ASSERT_TRUE(subclass->setScDescription("Lost.").ok());
  const auto review = reviewOf(UVLSubclass{true, std::nullopt, subclass, {}});
  ASSERT_TRUE(review);
  EXPECT_TRUE(log.contains("dm attempt reconnect subclass"));
  // The "Class" section stays in its place without a parent and carries the request to repair it,
  // so the rest of the review is still shown.
  EXPECT_EQ(review->titles, (Strings{"Class", "Description", "Spells", "Source"}));
  EXPECT_EQ(review->contents, (Strings{"Error - please edit this subclass and pick a parent class", "Lost.",
                                       "Cannot cast spells", "Homebrew"}));
}

// Follows one race through three states: a size entity with no flags, two flags set, and a
// movement added. Each review is built anew from the entity, so later changes show up without
// wrapping anything special.
TEST_F(CreationReviewTest, RaceAndSubraceMovementAndSize) {
  auto* race = stored<CustomPRace>("Stoneborn");
  auto* sizes = store.context().insert<VLCDFilterSize>();
  ASSERT_TRUE(race->setSizes(sizes).ok());
  auto* subrace = stored<CustomPSubrace>("Deep");
  const auto noSizes = reviewOf(UVLRace{true, std::nullopt, race, {}});
  ASSERT_TRUE(noSizes);
  // A race without a movement reads "❌ None"; a subrace in the same state reads the plain "None"
  // further down.
  EXPECT_EQ(contentOf(*noSizes, "Movement"), "❌ None");
  // No flag is set yet, so "Tiny" is the fallback here. Were it a stored flag, it would still win
  // over "Medium" below.
  EXPECT_EQ(contentOf(*noSizes, "Size"), "Tiny");
  EXPECT_EQ(contentOf(*noSizes, "Languages"), "None");
  // Stored sizes are flags: the first is the smallest set, and only it is shown.
  ASSERT_TRUE(sizes->setLarge(true).ok());
  // Medium is set after large and is still the one shown, so the order of the calls plays no part.
  ASSERT_TRUE(sizes->setMedium(true).ok());
  EXPECT_EQ(contentOf(*reviewOf(UVLRace{true, std::nullopt, race, {}}), "Size"), "Medium");
  const auto subraceReview = reviewOf(UVLSubrace{true, std::nullopt, subrace, {}});
  ASSERT_TRUE(subraceReview);
  EXPECT_EQ(contentOf(*subraceReview, "Movement"), "None");
  EXPECT_EQ(contentOf(*subraceReview, "Race"), "Error - please edit this subrace and pick a parent race");
  auto* movement = store.context().insert<CustomPMovement>();
  // The five setters have the same signature, so the pointer type of `setClimb` fits all of them
  // and one loop can give each of these speeds -1.
  for (const auto setter : std::initializer_list<decltype(&CustomPMovement::setClimb)>{
           &CustomPMovement::setClimb, &CustomPMovement::setFly, &CustomPMovement::setHover,
           &CustomPMovement::setBurrow, &CustomPMovement::setSwim})
    ASSERT_TRUE((movement->*setter)(-1).ok());
  ASSERT_TRUE(movement->setSpeed(25).ok());
  ASSERT_TRUE(race->setMovement(movement).ok());
  // Looks for the speed anywhere in the text, which leaves the wording around the number open.
  EXPECT_NE(contentOf(*reviewOf(UVLRace{true, std::nullopt, race, {}}), "Movement").find("25"),
            std::string::npos);
}

TEST_F(CreationReviewTest, BackgroundListsAreNumbered) {
  auto* background = stored<CustomPBackground>("Sailor");
  // "##" separates the entries of a stored list. The three parts are numbered from 1 and joined
  // with line breaks, while the ideals, never set, read "None".
  ASSERT_TRUE(background->setBonds("Ship##Crew##Sea").ok());
  UVLBackground wrapper;
  wrapper.isCustom = true;
  wrapper.customBackground = background;
  const auto review = reviewOf(wrapper);
  ASSERT_TRUE(review);
  EXPECT_EQ(contentOf(*review, "Ideals"), "None");
  EXPECT_EQ(contentOf(*review, "Bonds"), "1. Ship\r\n2. Crew\r\n3. Sea");
  EXPECT_EQ(review->card.color, Color::fromRgb255(51, 119, 204));
  EXPECT_EQ(review->titles.back(), "Source");
}

TEST_F(CreationReviewTest, WeaponCostWeightAndType) {
  struct Case {
    std::int32_t cost;
    std::string currency;
    double weight;
    std::string range;
    std::string costText;
    std::string weightText;
    std::string typeText;
  };
  // A cost of 0 hides the currency although "gold" is stored, and a weight of 0 reads "None". In
  // the second row 15 and "gold" give "15 Gold Piece(s)", and the unknown range turns only its own
  // half of the type into "error".
  const std::vector<Case> cases{
      {0, "gold", 0, "melee", "Free/No Cost/Priceless", "None", "Martial Melee"},
      {15, "gold", 2, "nowhere", "15 Gold Piece(s)", "2.0 lbs.", "Martial error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.costText);
    auto* weapon = stored<CustomPWeapon>("Blade");
    ASSERT_TRUE(weapon->setCostValue(c.cost).ok());
    ASSERT_TRUE(weapon->setCostType(c.currency).ok());
    ASSERT_TRUE(weapon->setWeight(c.weight).ok());
    ASSERT_TRUE(weapon->setComplexity("martial").ok());
    ASSERT_TRUE(weapon->setRange(c.range).ok());
    const auto review = reviewOf(UVLWeapon{true, std::nullopt, weapon});
    ASSERT_TRUE(review);
    EXPECT_EQ(contentOf(*review, "Cost"), c.costText);
    EXPECT_EQ(contentOf(*review, "Weight"), c.weightText);
    EXPECT_EQ(contentOf(*review, "Weapon Type"), c.typeText);
    // The number of sections is the same in both rows: zero values change the texts but remove no
    // box.
    EXPECT_EQ(review->titles.size(), 9u);
  }
}

// `hasBonus` picks which of the two numbers is read, and `dexIndex` picks the ending of the base
// text: 0 adds nothing, 1 the full modifier, 2 the modifier capped at +2.
TEST_F(CreationReviewTest, ArmorClassTexts) {
  struct Case {
    bool hasBonus;
    std::int16_t bonus;
    std::int16_t base;
    std::int16_t dexIndex;
    std::string expected;
  };
  // The second row stores a base of 12, yet reads as not set because the bonus itself is 0. In the
  // third row a base of 0 likewise replaces the whole text, so the DEX ending chosen by index 1 is
  // left out.
  const std::vector<Case> cases{
      {true, 2, 0, 0, "Bonus\r\n+2"},
      {true, 0, 12, 0, "Bonus\r\n❌ AC not set"},
      {false, 0, 0, 1, "Base\r\n❌ AC not set"},
      {false, 0, 14, 2, "Base\r\n14 + DEX Modifier (MAX +2)"},
      {false, 0, 14, 1, "Base\r\n14 + DEX Modifier"},
      {false, 0, 14, 0, "Base\r\n14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto* armor = stored<CustomPArmor>("Plate");
    ASSERT_TRUE(armor->setHasBonusAC(c.hasBonus).ok());
    ASSERT_TRUE(armor->setBonusAC(c.bonus).ok());
    ASSERT_TRUE(armor->setAc(c.base).ok());
    ASSERT_TRUE(armor->setDexBonusTypeIndex(c.dexIndex).ok());
    const auto review = reviewOf(UVLArmor{true, std::nullopt, armor});
    ASSERT_TRUE(review);
    EXPECT_EQ(contentOf(*review, "Armor Class"), c.expected);
    // No armor type was stored, and the review says "error" instead of dropping the section.
    EXPECT_EQ(contentOf(*review, "Armor Type"), "error");
  }
}

// The base type decides which text applies: weapon and armor ask for a selected object, while
// "magical" reads the item type. Only the last group has a weight section.
TEST_F(CreationReviewTest, MagicItemTypeTextsAndWeight) {
  struct Case {
    std::string baseType;
    std::string itemType;
    bool anyVariant;
    std::string typeText;
    bool hasWeight;
  };
  const std::vector<Case> cases{
      {"weapon", "", true, "Any common weapon", false},
      {"weapon", "", false, "❌ No weapon selected", false},
      {"armor", "", false, "❌ No armor selected", false},
      {"magical", "", false, "❌ No type selected", true},
      {"magical", "magical", false, "Magical Item", true},
      {"magical", "wand", false, "Wand", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeText);
    auto* item = stored<CustomPMagicItem>("Relic");
    ASSERT_TRUE(item->setBaseType(c.baseType).ok());
    // An empty `itemType` in the table means that the field is never set, which is what leads to
    // "❌ No type selected".
    if (!c.itemType.empty()) {
      ASSERT_TRUE(item->setBaseItemType(c.itemType).ok());
    }
    ASSERT_TRUE(item->setIsAnyVariant(c.anyVariant).ok());
    const auto review = reviewOf(UVLMagicItem{true, std::nullopt, item});
    ASSERT_TRUE(review);
    EXPECT_EQ(contentOf(*review, "Magic Item Type"), c.typeText);
    EXPECT_EQ(hasTitle(*review, "Weight"), c.hasWeight);
    if (c.hasWeight) {
      // An unset weight is written out as a number here, while a weapon's weight of 0 reads
      // "None".
      EXPECT_EQ(contentOf(*review, "Weight"), "0.0 lbs.");
    }
    EXPECT_EQ(review->card.secondColor, Color::fromRgb255(108, 194, 243).darkened(20));
  }
  // Without a base type there is no review at all, even though the entity is stored.
  auto* withoutBase = stored<CustomPMagicItem>("Shapeless");
  EXPECT_FALSE(reviewOf(UVLMagicItem{true, std::nullopt, withoutBase}));
}

// Items are reviewed without a stored object too. A built-in one gets a source and a badge, and a
// home-made payload with a null entity still gives a review, but with neither of them.
TEST_F(CreationReviewTest, BuiltInItemIsCanonAndToolsSayTool) {
  const auto review = reviewOf(UVLItem{false, quorin::DnDEquipment::thievesTools, nullptr});
  ASSERT_TRUE(review);
  EXPECT_EQ(review->card.subtitle2, "Tool");
  EXPECT_TRUE(review->card.badge);
  EXPECT_NE(contentOf(*review, "Source"), "None");
  EXPECT_EQ(contentOf(*review, "Rarity"), "Common");
  const auto missing = reviewOf(UVLItem{true, std::nullopt, nullptr});
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->card.badge);
  EXPECT_EQ(contentOf(*missing, "Source"), "None");
}

// Starts from an invocation without requirements, where a level of -1 reads as no level required,
// and then changes the same entity and reviews it again.
TEST_F(CreationReviewTest, InvocationRequirementTexts) {
  auto* invocation = stored<CustomPEldritchInvocation>("Gaze");
  ASSERT_TRUE(invocation->setLevel(-1).ok());
  const auto plain = reviewOf(UVLEldritchInvocation{true, std::nullopt, invocation});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->titles, (Strings{"Description", "Level Requirement", "Pact Requirement", "Eldritch Blast",
                                    "Reset", "Spells", "Source"}));
  EXPECT_EQ(plain->contents,
            (Strings{"❌ None", "No level required", "No pact requirement", "DOES NOT require Eldritch Blast",
                     "No resting requirements/unlimited casting", "None", "Homebrew"}));
  ASSERT_TRUE(invocation->setLevel(5).ok());
  // With both rests set, the two are merged into one sentence instead of one hiding the other.
  ASSERT_TRUE(invocation->setShortRest(true).ok());
  ASSERT_TRUE(invocation->setLongRest(true).ok());
  const auto rested = reviewOf(UVLEldritchInvocation{true, std::nullopt, invocation});
  EXPECT_EQ(contentOf(*rested, "Level Requirement"), "Warlock level 5 required");
  EXPECT_EQ(contentOf(*rested, "Reset"), "Requires a short or long rest between castings");
}

TEST_F(CreationReviewTest, SelectionGroupOptionsAreSortedAndNumbered) {
  auto* group = stored<CustomPSelectionGroup>("Styles");
  ASSERT_TRUE(group->setType("custom").ok());
  const auto empty = reviewOf(UVLSelectionGroup{true, std::nullopt, group});
  ASSERT_TRUE(empty);
  // A group without items shows an empty text, not the "None" that other sections use.
  EXPECT_EQ(contentOf(*empty, "Options"), "");
  EXPECT_EQ(contentOf(*empty, "Type"),
            quorin::DnDFeatureGroupType(quorin::DnDFeatureGroupType::custom).proper());
  // The names are added out of alphabetical order on purpose: Zeal goes in first and has to come
  // out as number 3.
  for (const char* name : {"Zeal", "Archery", "Blind Fighting"}) {
    auto* feature = stored<CustomPFeature>(name);
    ASSERT_TRUE(feature->setType("leveledFeature").ok());
    auto* entry = bare<CustomPSelectionItem>(name);
    ASSERT_TRUE(entry->setCustomFeature(feature).ok());
    ASSERT_TRUE(group->addToItems(entry).ok());
  }
  const auto review = reviewOf(UVLSelectionGroup{true, std::nullopt, group});
  EXPECT_EQ(contentOf(*review, "Options"), "1. Archery\r\n2. Blind Fighting\r\n3. Zeal");
  EXPECT_EQ(review->titles, (Strings{"Type", "Options", "Additional Information", "Source"}));
  // An unknown raw type still gives a review, with "error" in its type section only.
  ASSERT_TRUE(group->setType("no such kind").ok());
  EXPECT_EQ(contentOf(*reviewOf(UVLSelectionGroup{true, std::nullopt, group}), "Type"), "error");
}

// The title list ends without a "Source", and the card has no badge to match. The sections for
// size and description stay in place and carry their own error texts when unset.
TEST_F(CreationReviewTest, MonsterReviewHasNoSourceAndReadsItsChallenge) {
  auto* monster = stored<CustomPMonster>("Gloomfang");
  ASSERT_TRUE(monster->setChallengeRating(2).ok());
  ASSERT_TRUE(monster->setExperiencePoints(450).ok());
  const auto review = reviewOf(UVLMonster{true, std::nullopt, monster});
  ASSERT_TRUE(review);
  EXPECT_EQ(review->titles, (Strings{"Stats", "Description", "Size", "Race", "CR/Exp Pts.", "Alignment",
                                     "Armor Class", "Hitpoints", "Movement", "Skill Proficiencies"}));
  // The rating is printed as a decimal, so the stored 2 appears as "2.0", followed by the
  // experience points as a whole number.
  EXPECT_EQ(contentOf(*review, "CR/Exp Pts."), "2.0 - 450 experience pts.");
  EXPECT_EQ(contentOf(*review, "Size"), "size error");
  EXPECT_EQ(contentOf(*review, "Description"), "error - description");
  EXPECT_FALSE(review->card.badge);
  EXPECT_EQ(review->card.secondColor, review->card.color.darkened(30));
}

// Goes through the three forms of a deity: built in, stored, and home-made without its entity. All
// of them give a review.
TEST_F(CreationReviewTest, DeityReviewsBuiltInAndSplitsStoredDomains) {
  const auto builtIn = reviewOf(UVLDeity{false, quorin::DnDDeity::allCases().front(), nullptr});
  ASSERT_TRUE(builtIn);
  EXPECT_EQ(builtIn->card.title, quorin::DnDDeity::allCases().front().proper());
  EXPECT_EQ(builtIn->card.color, Color::fromRgb255(119, 5, 3));
  EXPECT_EQ(contentOf(*builtIn, "Additional Information"), "None");
  EXPECT_NE(contentOf(*builtIn, "Source"), "None");
  // A built-in deity names a source but shows no badge, unlike the built-in item above.
  EXPECT_FALSE(builtIn->card.badge);
  auto* deity = stored<CustomPDeity>("Ardra");
  // The stored domains are separated by five "#" characters and come out joined by a comma and a
  // space.
  ASSERT_TRUE(deity->setDomains("War#####Life").ok());
  const auto homeMade = reviewOf(UVLDeity{true, std::nullopt, deity});
  ASSERT_TRUE(homeMade);
  EXPECT_EQ(contentOf(*homeMade, "Domains"), "War, Life");
  EXPECT_EQ(contentOf(*homeMade, "Symbol"), "None");
  EXPECT_EQ(contentOf(*homeMade, "Source"), "Homebrew");
  const auto missing = reviewOf(UVLDeity{true, std::nullopt, nullptr});
  ASSERT_TRUE(missing);
  // With no entity to read the name from, the card's title carries the error text.
  EXPECT_EQ(missing->card.title, "error - custom deity");
}

TEST_F(CreationReviewTest, PaneKeepsOneSetOfBoxesAndIgnoresMissingObjects) {
  vlo::VLOReviewPane pane;
  auto* language = stored<CustomPLanguage>("Old Tongue");
  // `setUpDetail` takes its payload by non-const reference, so the wrapper has to be a named
  // variable; a temporary wouldn't compile.
  UVLLanguage wrapper{true, std::nullopt, language};
  setUpDetail(pane, wrapper);
  // The second call must replace the boxes of the first: appending would leave four instead of
  // two.
  setUpDetail(pane, wrapper);
  EXPECT_EQ(pane.reviewContentStack->arrangedSubviews().size(), 2u);
  UVLLanguage missing{true, std::nullopt, nullptr};
  // A null entity gives no review, so `show` isn't called and the two boxes of the language shown
  // before stay on the pane.
  setUpDetail(pane, missing);
  EXPECT_EQ(pane.reviewContentStack->arrangedSubviews().size(), 2u);
}

} // namespace
} // namespace velmora
