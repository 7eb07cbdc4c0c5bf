/*
 * Checks the text, button and fading that VLQuickRollCell::configure gives a row, and how
 * VLQuickRollResultsView switches between one and two totals. The cell tests build a component
 * from a kind and a few fields, take a cell from the nib, configure it and read its outlets back.
 * The tests of lasting state keep using one cell or one card, so what an earlier call left behind
 * is part of what the next check proves.
 */
#include "app/ui/quick_rolls/vl_quick_roll_cell.h"

#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;

// Absent by default, so a row names just the fields it sets; designated initialisers must keep
// this declaration order.
struct Fields {
  std::optional<std::int64_t> i1 = std::nullopt;
  std::optional<std::int64_t> i2 = std::nullopt;
  std::optional<double> m1 = std::nullopt;
  std::optional<std::string> s1 = std::nullopt;
  bool isOff = false;
};

// All five fields are assigned after make, so an absent one also replaces anything make put there.
std::shared_ptr<VLQuickRollObject> component(Kind kind, const Fields& fields) {
  auto made = VLQuickRollObject::make(kind);
  made->i1 = fields.i1;
  made->i2 = fields.i2;
  made->m1 = fields.m1;
  made->s1 = fields.s1;
  made->isOff = fields.isOff;
  return made;
}

// The cell's outlet pointers start out null, so the cell has to come from the nib for the tests to
// have anything to read.
std::unique_ptr<VLQuickRollCell> makeCell() {
  return VLQuickRollCell::nib().instantiateAs<VLQuickRollCell>();
}

TEST(VLQuickRollCell, RowsDescribeTheirComponent) {
  struct Case {
    Kind kind;
    Fields fields;
    std::string title;
    // No value means that multiplierBody must be hidden, not that the button's title is empty.
    std::optional<std::string> button;
  };
  // The rows include the edges of the format: a zero modifier reads (+0) and a multiplier of 0.5
  // reads 0.5X. Critical appears with and without i1, and only the first has a button, >= 19. Dice
  // Check has m1 = 2.0 and still expects no button.
  const std::vector<Case> cases{
      {Kind::proficiencyBonus, {.i1 = 2, .m1 = 1.0}, "⭐️ Proficiency Bonus (+2)", "1.0X"},
      {Kind::abilityStatModifier, {.i1 = 1, .i2 = -1, .m1 = 1.0}, "🤚 DEX Mod (-1)", "1.0X"},
      {Kind::savingThrowModifier, {.i1 = 5, .i2 = 0, .m1 = 0.5}, "😎 CHR Save Mod (+0)", "0.5X"},
      {Kind::skillModifier, {.i1 = 15, .i2 = 3, .m1 = 1.0}, "🤚 Sleight of Hand Mod (+3)", "1.0X"},
      {Kind::critical, {.i1 = 19}, "🥊 Critical", ">= 19"},
      {Kind::critical, {}, "🥊 Critical", std::nullopt},
      {Kind::characterLevel, {.i1 = 7}, "📈 Character Level (7)", std::nullopt},
      {Kind::classLevel, {.i1 = 3, .m1 = 2.0, .s1 = "Wizard"}, "📈 Wizard Level (3)", "2.0X"},
      {Kind::initiativeModifier, {.i1 = -2, .m1 = 1.0}, "⚔️ Initiative Mod (-2)", "1.0X"},
      {Kind::toHit, {}, "🎲 d20 To-Hit", std::nullopt},
      {Kind::diceCheck, {.m1 = 2.0}, "🎲 d20 Dice Check", std::nullopt},
      {Kind::advantage, {}, "✅ Advantage", std::nullopt},
      {Kind::disadvantage, {}, "☠️ Disadvantage", std::nullopt},
      {Kind::flat, {.i1 = -4}, "🔢 Flat Bonus : -4", std::nullopt},
      {Kind::spellLevel, {.i1 = 3}, "🔥 Cast @ Level 3", std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.title);
    // A fresh cell for each row keeps a hidden button or an old title from carrying over into the
    // next.
    auto cell = makeCell();
    ASSERT_NE(cell, nullptr);
    cell->configure(*component(test.kind, test.fields));
    EXPECT_EQ(cell->title->text(), test.title);
    EXPECT_EQ(!cell->multiplierBody->isHidden(), test.button.has_value());
    if (test.button) {
      EXPECT_EQ(cell->multiplier->title(), *test.button);
    }
    EXPECT_EQ(cell->stk->alpha(), 1.0);
  }
}

TEST(VLQuickRollCell, ReuseShowsTheButtonAgainAndOffRowsFade) {
  auto cell = makeCell();
  cell->configure(*component(Kind::proficiencyBonus, {.i1 = 2, .m1 = 1.0}));
  // Hides the button that the first configure showed, so that prepareForReuse has something to
  // undo.
  cell->configure(*component(Kind::toHit, {.isOff = true}));
  EXPECT_TRUE(cell->multiplierBody->isHidden());
  EXPECT_EQ(cell->stk->alpha(), 0.4);
  cell->prepareForReuse();
  EXPECT_FALSE(cell->multiplierBody->isHidden());

  // A component lacking what its kind needs, or without kind, leaves the row as it was.
  cell->configure(*component(Kind::flat, {.i1 = 3}));
  cell->configure(*component(Kind::flat, {}));
  // A positive flat bonus is written without a plus sign, unlike a modifier.
  EXPECT_EQ(cell->title->text(), "🔢 Flat Bonus : 3");
  cell->configure(*component(Kind::spellDC, {.i1 = 14}));
  EXPECT_EQ(cell->title->text(), "🔢 Flat Bonus : 3");
  // Built without make, so it has no kind. The alpha staying at 1.0 although isOff is set shows
  // that configure gives up before it fades the row.
  const auto kindless = std::make_shared<VLQuickRollObject>();
  kindless->isOff = true;
  cell->configure(*kindless);
  EXPECT_EQ(cell->stk->alpha(), 1.0);
}

TEST(VLQuickRollResultsView, SingleAndDoubleTotalsWithHeadersAndFooters) {
  VLQuickRollResultsView card(platform::graphics::Rect{0, 0, 360, 420});
  // The arguments run total, header, footer for each group, then the text: 1, none, 2, then 3,
  // Dice, 4. Dice goes unseen because the first header is absent.
  card.show(1, std::nullopt, 2, 3, std::string("Dice"), 4, std::string("text"));
  EXPECT_TRUE(card.showingMultiple);
  EXPECT_TRUE(card.headerStack->isHidden()) << "no first header, no headers";
  EXPECT_TRUE(card.roll->isHidden());
  EXPECT_EQ(card.roll2->alpha(), 1.0);

  card.show(7, std::string("To-Hit"), 12, 5, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(card.headerStack->isHidden());
  EXPECT_EQ(card.roll1Header->text(), "To-Hit");
  EXPECT_EQ(card.roll2Header->text(), "");
  EXPECT_FALSE(card.footerStack->isHidden());
  EXPECT_EQ(card.roll1Footer->text(), "12");
  // This label held 4 from the call before, so the empty string shows that old text is replaced.
  EXPECT_EQ(card.roll2Footer->text(), "");
  EXPECT_EQ(card.results->text(), "text") << "an absent text keeps the last one";

  // The card still has its To-Hit header showing and its second total at full alpha, so this call
  // has to undo both.
  card.show(20, 13, std::string("two"));
  EXPECT_EQ(card.roll2->alpha(), 0.4);
  EXPECT_TRUE(card.headerStack->isHidden());

  card.show(-3, std::string("one"));
  EXPECT_FALSE(card.showingMultiple);
  EXPECT_TRUE(card.rollStack->isHidden());
  EXPECT_TRUE(card.footerStack->isHidden());
  EXPECT_EQ(card.roll->text(), "-3");
  EXPECT_EQ(card.results->text(), "one");
}

} // namespace
