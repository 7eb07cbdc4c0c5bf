/*
 * Feeds hand-built modal answers straight to the spell filter picker and checks both the filter
 * that gets stored and the rows that result. The fixture presents one picker per test over a
 * scoped store; a test fills its pools, calls answerWith and reads the rows after the queued
 * refresh has run. The stored filter is read back through a newly bound VLFilterSpells,
 * independent of the one the picker used.
 */
#include "app/ui/content_alerts/vl_search_spell_filter_alert.h"

#include "app/services/filters/vl_filter_manager.h"
#include "app/services/filters/vl_filter_spells.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/text.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using quorin::DnDSpells;
using quorin::DnDSpellSchools;
using States = quorin::VLSearchAlert::States;
using testing::ScopedStore;

using Blocks = std::vector<std::vector<bool>>;
using TextTable = std::vector<std::vector<std::string>>;

// The nine blocks of the spell filter modal with nothing narrowed, levels as given.
Blocks levelAnswer(std::vector<bool> levels = std::vector<bool>(10, false)) {
  // The position of a block is its meaning: index 3 holds the ten levels, and index 7 the ritual
  // flag that a later test empties. All flags off in the level block means no narrowing by level.
  return {{true},
          {true},
          std::vector<bool>(36),
          std::move(levels),
          std::vector<bool>(8),
          {},
          std::vector<bool>(19),
          {false},
          std::vector<bool>(4)};
}

// Six lists are the smallest table the picker accepts, because it reads the one at index 5.
const TextTable kNoCasters(6);

bool hasMainManager() {
  auto manager = fetchMainFilterManager();
  return manager.ok() && manager.value() != nullptr;
}

class SpellFilterAlertTest : public platform::ui::testing::ScreenTest {
protected:
  // Members are built before this body runs, so the store is there by the time the picker is
  // presented.
  SpellFilterAlertTest() {
    picker = &quorin::VLSearchAlert::present(std::make_unique<VLSearchSpellFilterAlert>(), &root());
    settle();
  }

  // Closing happens in the destructor body, while the store still exists; members are destroyed
  // after it. The check covers a picker that has already gone.
  ~SpellFilterAlertTest() override {
    if (picker) picker->dismiss();
    settle();
  }

  CustomPSpell* stored(const std::string& name, std::int16_t level, const std::string& school) {
    auto* spell = store.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell->setName(name).ok());
    EXPECT_TRUE(spell->setLevel(level).ok());
    EXPECT_TRUE(spell->setSchool(school).ok());
    return spell;
  }

  // The refresh is queued on the main queue, so the rows are old until settle() has run.
  void answerWith(const Blocks& states, const TextTable& strings = kNoCasters) {
    picker->VLFilterAlertFinishedWith(0, states, strings);
    settle();
  }

  static VLFilterSpells storedFilter() {
    VLFilterSpells filter;
    filter.bind();
    return filter;
  }

  ScopedStore store;
  QPointer<VLSearchSpellFilterAlert> picker;
};

TEST_F(SpellFilterAlertTest, TheFirstAnswerCreatesTheStoredFilterSavesItAndRefreshesTheRows) {
  // Without this check, the manager found after the answer could have been there all along.
  ASSERT_FALSE(hasMainManager());
  const UVLSpell fireBolt{false, DnDSpells::fireBolt, nullptr};
  const UVLSpell fireball{false, DnDSpells::fireball, nullptr};
  // The unknown school still lets the spell through the filter and is there to test the orange
  // fallback colour.
  const UVLSpell lance{true, std::nullopt, stored("Frost Lance", 3, "No Such School")};
  const UVLSpell ward{true, std::nullopt, stored("Ward", 2, "abjuration")};
  picker->startingPool = {fireball, lance, fireBolt, ward};

  std::vector<bool> levels(10, false);
  levels[0] = levels[3] = true; // cantrips and third level
  answerWith(levelAnswer(levels));

  EXPECT_TRUE(hasMainManager());
  const auto savedLevels = storedFilter().selectedLevels();
  ASSERT_TRUE(savedLevels.has_value());
  // The flags at positions 0 and 3 are saved as the level numbers 0 and 3.
  EXPECT_EQ(savedLevels->levels, (std::vector<std::int64_t>{0, 3}));

  // Ward is second level, so it is the one spell of the four that drops out.
  ASSERT_EQ(picker->currentPool.size(), 3U);
  EXPECT_EQ(picker->all, (std::vector<std::string>{"Fire Bolt", "Fireball", "Frost Lance"}));
  EXPECT_EQ(picker->shorts, (std::vector<std::string>{"C", "3", "3"}));
  EXPECT_EQ(picker->colors, (std::vector<Color>{DnDSpellSchools(DnDSpellSchools::evocation).color(),
                                                DnDSpellSchools(DnDSpellSchools::evocation).color(),
                                                Color::fromRgb255(241, 90, 37)}));
  ASSERT_TRUE(picker->subtitles.has_value());
  const std::string& boltCasters = picker->subtitles->front();
  // The separator shows that more than one caster is listed for the built-in spell, and the next
  // check that the text is all upper case.
  EXPECT_NE(boltCasters.find(", "), std::string::npos) << boltCasters;
  EXPECT_EQ(boltCasters, platform::foundation::uppercased(boltCasters));
  // The last row is Frost Lance, a custom spell stored without caster classes.
  EXPECT_EQ(picker->subtitles->back(), "");
  snapshot("filtered");

  // Widening works from the whole pool again, not from the rows on view.
  answerWith(levelAnswer());
  EXPECT_EQ(picker->currentPool.size(), 4U);
  // Ward comes back on row 1, ahead of Fireball and Frost Lance, so rows are ordered by level
  // before name. Its colour also shows that the lower-case school name was recognized.
  EXPECT_EQ(picker->shorts, (std::vector<std::string>{"C", "2", "3", "3"}));
  EXPECT_EQ(picker->colors.at(1), DnDSpellSchools(DnDSpellSchools::abjuration).color());
}

TEST_F(SpellFilterAlertTest, RowsAreOnForOneChoiceOrForTheSpellsChosenBefore) {
  const UVLSpell fireball{false, DnDSpells::fireball, nullptr};
  const UVLSpell lance{true, std::nullopt, stored("Frost Lance", 3, "Evocation")};
  // Another entity with another level and a differently written name. It must still count as Frost
  // Lance, which in the third case turns on row 1 and leaves Fireball off.
  const UVLSpell earlier{true, std::nullopt, stored("  frost LANCE \n", 1, "Evocation")};
  const struct {
    std::int64_t choices;
    std::vector<UVLSpell> previous;
    States expected;
  } cases[] = {
      {1, {}, {true, true}},         {1, {fireball}, {true, true}},
      {0, {earlier}, {false, true}}, {2, {earlier, fireball}, {true, true}},
      {2, {}, {false, false}},
  };
  for (const auto& c : cases) {
    // The pool is given in the opposite order to the rows, so the expected states follow the
    // sorted rows: Fireball first, then Frost Lance.
    picker->startingPool = {lance, fireball};
    picker->numberOfChoices = c.choices;
    picker->previous = c.previous;
    answerWith(levelAnswer());
    EXPECT_EQ(picker->all, (std::vector<std::string>{"Fireball", "Frost Lance"}));
    EXPECT_EQ(picker->getStates(), c.expected) << c.choices << " " << c.previous.size();
  }
}

TEST_F(SpellFilterAlertTest, AnAnswerOfAnotherShapeChangesNeitherTheFilterNorTheRows) {
  picker->startingPool = {UVLSpell{false, DnDSpells::fireball, nullptr}};
  // Marking a level makes a wrongly saved answer visible: the stored levels would read 0 instead
  // of being empty.
  std::vector<bool> cantrips(10, false);
  cantrips[0] = true;
  Blocks eightBlocks = levelAnswer(cantrips);
  eightBlocks.pop_back();
  Blocks noRitual = levelAnswer(cantrips);
  noRitual[7].clear();
  // Each pair fails a different condition: eight blocks instead of nine, an empty ritual block,
  // and five string lists where six are needed.
  for (const auto& [states, strings] : {std::pair{eightBlocks, kNoCasters}, std::pair{noRitual, kNoCasters},
                                        std::pair{levelAnswer(cantrips), TextTable(5)}}) {
    answerWith(states, strings);
    EXPECT_TRUE(picker->all.empty());
    EXPECT_TRUE(picker->currentPool.empty());
    EXPECT_EQ(storedFilter().selectedLevels()->levels, std::vector<std::int64_t>{});
  }
}

TEST_F(SpellFilterAlertTest, AnEmptyPoolLeavesNoRows) {
  // A leftover row is put in first, so the empty result shows that the refresh cleared it. The
  // starting pool was never filled.
  picker->updateSearchContentWith({"stale"}, States{true}, std::vector<std::string>{"1"});
  answerWith(levelAnswer());
  EXPECT_TRUE(picker->all.empty());
  EXPECT_TRUE(picker->currentPool.empty());
}

} // namespace
} // namespace velmora
