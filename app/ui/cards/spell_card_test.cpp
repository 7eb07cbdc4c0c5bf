/*
 * Checks spell cards from the outside: a spell goes through the card factory, and the finished
 * labels are read back as plain texts and compared. Built-in and home-made spells take the same
 * path, which shows that both sources fill the same lines. The home-made cases cover a partly
 * filled spell, an unknown school, texts stored empty and a null entity.
 */
#include "app/ui/cards/spell_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/rules/dnd_spell_schools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

using velmora::testing::rgbText;

// A snapshot of the vertical layout; an entry of the lines is empty when its label is hidden,
// which differs from a visible label with an empty text.
struct Shown {
  std::string name;
  std::string subtitle;
  std::string badge;
  std::vector<std::optional<std::string>> lines;
  std::string description;
  std::string information;
  std::string color;
};

// Reads the vertical layout and compares just the name with the horizontal one, so a difference
// elsewhere between the two would not be noticed here.
Shown shownOf(const UVLSpell& spell) {
  const auto card = makeCardAlert(spell);
  const auto& top = *card->view->vert()->topView();
  // The last four members start empty because they are read from other parts of the card below.
  Shown shown{top.name->text(), top.subtitle->text(), top.bubble->title().value_or(""), {}, "", "", ""};
  for (platform::ui::Label* label : top.leftLabels())
    shown.lines.push_back(label->isHidden() ? std::nullopt : std::optional(label->text()));
  shown.description = card->view->vert()->bottomView()->rightOne->text();
  shown.information = card->view->vert()->bottomView()->rightTwo->text();
  shown.color = rgbText(*card->view->color);
  EXPECT_EQ(top.name->text(), card->view->horz()->topView()->name->text());
  return shown;
}

// A built-in spell shows its record; a home-made one its stored texts with "None" for each missing
// one, and one whose school names no school reads "error" in the orange of the pickers.
TEST(SpellCardTest, BuiltInAndHomeMadeSpells) {
  // Declared first so that it is destroyed last, after the snapshots taken from spells in its
  // context.
  ScopedStore store;
  const Shown fireball = shownOf(UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  EXPECT_EQ(fireball.name, "Fireball");
  EXPECT_EQ(fireball.subtitle, "Evocation");
  EXPECT_EQ(fireball.badge, "3");
  EXPECT_EQ(fireball.color, rgbText(quorin::DnDSpellSchools(quorin::DnDSpellSchools::evocation).color()));
  // Stops the test if the damage line is hidden, since the next check dereferences it.
  ASSERT_TRUE(fireball.lines[0]);
  EXPECT_NE(fireball.lines[0]->find("8d6"), std::string::npos) << *fireball.lines[0];
  EXPECT_EQ(fireball.lines[1], "Casting Time : 1 action");
  EXPECT_EQ(fireball.lines[2], "Range : 150 ft.");
  // Searching backwards from position 0 can only match at the start, so this is a prefix check.
  EXPECT_EQ(fireball.lines[5]->rfind("Classes that Know : ", 0), 0u);
  EXPECT_NE(fireball.lines[5]->find("Wizard"), std::string::npos) << *fireball.lines[5];
  EXPECT_FALSE(fireball.description.empty());

  // Casting time, duration, components and description are deliberately not set, so the checks
  // below meet both filled and missing texts.
  auto* ritual = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(ritual->setName("Quiet Listening").ok());
  ASSERT_TRUE(ritual->setSchool("divination").ok());
  ASSERT_TRUE(ritual->setIsRitual(true).ok());
  ASSERT_TRUE(ritual->setLevel(1).ok());
  ASSERT_TRUE(ritual->setRange("Self").ok());
  ASSERT_TRUE(ritual->setAdditionalInformation("Takes ten minutes longer.").ok());
  const Shown listening = shownOf(UVLSpell{true, std::nullopt, ritual});
  EXPECT_EQ(listening.subtitle, "Divination - Ritual");
  EXPECT_EQ(listening.badge, "1");
  // This spell has no damage text, so its first line is hidden instead of showing "None".
  EXPECT_EQ(listening.lines[0], std::nullopt);
  EXPECT_EQ(listening.lines[1], "Casting Time : None");
  EXPECT_EQ(listening.lines[2], "Range : Self");
  // No class knows the spell, and an empty caster list reads "Any".
  EXPECT_EQ(listening.lines[5], "Classes that Know : Any");
  EXPECT_EQ(listening.description, "None");
  EXPECT_EQ(listening.information, "Takes ten minutes longer.");

  auto* odd = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(odd->setName("Odd").ok());
  ASSERT_TRUE(odd->setSchool("chronomancy").ok());
  const Shown oddShown = shownOf(UVLSpell{true, std::nullopt, odd});
  EXPECT_EQ(oddShown.subtitle, "error");
  EXPECT_EQ(oddShown.color, "241,90,37");
  // Missing extra information stays empty, unlike the other texts.
  EXPECT_EQ(oddShown.information, "");

  // A spell made in the creator with its texts left untouched stores them empty: each reads
  // "None" as a missing one does, never a label with nothing after it.
  auto* untouched = store.context().insert<CustomPSpell>();
  ASSERT_TRUE(untouched->setName("Blank Page").ok());
  ASSERT_TRUE(untouched->setSchool("abjuration").ok());
  ASSERT_TRUE(untouched->setCastingTime(std::string()).ok());
  ASSERT_TRUE(untouched->setRange(std::string()).ok());
  ASSERT_TRUE(untouched->setDuration(std::string()).ok());
  ASSERT_TRUE(untouched->setComponents(std::string()).ok());
  ASSERT_TRUE(untouched->setOfficialDescription(std::string()).ok());
  const Shown blank = shownOf(UVLSpell{true, std::nullopt, untouched});
  // Entries 1 to 4 are the stored texts; entry 0 is the damage line and entry 5 the classes, which
  // do not come from these fields.
  EXPECT_EQ(std::vector(blank.lines.begin() + 1, blank.lines.begin() + 5),
            (std::vector<std::optional<std::string>>{"Casting Time : None", "Range : None", "Duration : None",
                                                     "Components : None"}));
  EXPECT_EQ(blank.description, "None");

  // Marked home-made but with no entity behind it: the card must still be filled, without a crash.
  const Shown missing = shownOf(UVLSpell{true, std::nullopt, nullptr});
  EXPECT_EQ(missing.name, "error");
  EXPECT_EQ(missing.badge, "");
  EXPECT_EQ(missing.description, "None");
  EXPECT_EQ(missing.lines[4], "Components : None");
  EXPECT_EQ(missing.color, "241,90,37");
}

} // namespace
} // namespace velmora
