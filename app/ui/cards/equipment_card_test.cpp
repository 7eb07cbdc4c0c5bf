/*
 * Builds UVLEquipment values around built-in records or stored home-made items, turns each into a
 * card with makeCardAlert and reads the label texts back from its layouts. The table test compares
 * header, line slots and body on both the horizontal and the vertical layout, while the second
 * test covers the footer and equipment whose payload was not set. Home-made items live in the
 * context of a ScopedStore and the wrappers hold raw pointers to them, so the store has to exist
 * before the items and outlast the cards.
 */
#include "app/ui/cards/equipment_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/cards/quorin_card_vert_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;
using testing::ScopedStore;

// One line as the reader sees it: its text, or none when it is hidden.
using Line = std::optional<std::string>;

// Keeps the order of leftLabels, so index 0 is the first slot of the card. A hidden label becomes
// an empty optional whatever text it still holds, while a visible label without text becomes an
// empty string; the two do not compare equal.
std::vector<Line> linesOf(const quorin::QuorinCardView& layout) {
  std::vector<Line> lines;
  for (platform::ui::Label* label : layout.topView()->leftLabels())
    lines.push_back(label->isHidden() ? std::nullopt : Line(label->text()));
  return lines;
}

// A line is expected hidden (none) or to begin with the given text.
void expectLines(const std::vector<Line>& actual, const std::vector<Line>& expected) {
  // The loop indexes both vectors with one counter, so unequal sizes have to stop it here. An
  // ASSERT leaves only this helper: the calling test goes on with its next check.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    SCOPED_TRACE("line " + std::to_string(index + 1));
    // Both sides must agree on hidden or shown before either optional is dereferenced below. When
    // a line shows up unexpectedly, the message prints its text.
    ASSERT_EQ(actual[index].has_value(), expected[index].has_value()) << actual[index].value_or("<hidden>");
    if (expected[index]) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test: "Cost : " accepts any amount after it, and the figures of the built-in data stay out
      // of the table.
      EXPECT_EQ(actual[index]->rfind(*expected[index], 0), 0u) << *actual[index];
    }
  }
}

// Sets the type and leaves every payload field at its default. It is the starting point of the two
// builders below and, used alone, the broken input of the last test.
UVLEquipment withoutPayload(DnDEquipmentType type) {
  UVLEquipment equipment;
  equipment.type = type;
  return equipment;
}

// Puts the record into the one payload field that matches the type, because a card reads its
// details from there. The payload's three values are the home-made flag, the built-in record and
// the stored object. A type outside the four cases would come back without a payload.
UVLEquipment builtInEquipmentOfType(DnDEquipmentType type, DnDEquipment record) {
  UVLEquipment equipment = withoutPayload(type);
  switch (type.value()) {
  case DnDEquipmentType::weapon:
    equipment.weapon = UVLWeapon{false, record, nullptr};
    break;
  case DnDEquipmentType::armor:
    equipment.armor = UVLArmor{false, record, nullptr};
    break;
  case DnDEquipmentType::item:
    equipment.item = UVLItem{false, record, nullptr};
    break;
  case DnDEquipmentType::magicItem:
    equipment.magicItem = UVLMagicItem{false, record, nullptr};
    break;
  }
  return equipment;
}

// The reverse of the built-in form: the flag is true, the record is empty and the stored pointer
// is set. The pointer is not owned here.
UVLEquipment homeMadeMagicItem(CustomPMagicItem* stored) {
  UVLEquipment equipment = withoutPayload(DnDEquipmentType::magicItem);
  equipment.magicItem = UVLMagicItem{true, std::nullopt, stored};
  return equipment;
}

// One row of the table. The lines hold one entry for each of the six left slots, with an empty
// optional for a hidden one, and hasBody tells whether the first bottom label is visible.
struct CardCase {
  const char* what;
  UVLEquipment equipment;
  std::string subtitle;
  std::string badge;
  std::vector<Line> lines;
  bool hasBody;
};

// Each kind's subtitle and lines in their slots. A magic item gets lines and a body like the
// other kinds (its card used to stay on placeholder texts).
TEST(EquipmentCardTest, EachKindShowsItsLinesInTheirSlots) {
  ScopedStore store;
  auto* wand = store.context().insert<CustomPMagicItem>();
  ASSERT_TRUE(wand->setName("Wand of Sparks").ok());
  ASSERT_TRUE(wand->setBaseType("magical").ok());
  ASSERT_TRUE(wand->setAttunement(true).ok());
  ASSERT_TRUE(wand->setWeight(2.5).ok());
  ASSERT_TRUE(wand->setAdditionalInformation("Crackles.").ok());
  // Only name and base type are set, so weight, attunement and additional information stay unset.
  // This row therefore expects five hidden lines and no body.
  auto* blade = store.context().insert<CustomPMagicItem>();
  ASSERT_TRUE(blade->setName("Bare Blade").ok());
  ASSERT_TRUE(blade->setBaseType("weapon").ok());

  // Slots are fixed: a missing value hides its own line and the later ones do not move up. The
  // backpack has nothing in slot one, yet its weight stays in slot two; the wand's 2.5 appears as
  // "Weight : 2.5 lbs." in slot three and its attunement in slot six.
  const std::vector<CardCase> cases{
      {"martial melee weapon",
       builtInEquipmentOfType(DnDEquipmentType::weapon, DnDEquipment::longsword),
       "martial melee",
       "W",
       {"1d8", "Weight : ", "Cost : ", "To-Hit : ", "Rarity : Common", std::nullopt},
       true},
      {"armor",
       builtInEquipmentOfType(DnDEquipmentType::armor, DnDEquipment::chainMail),
       "Heavy Armor",
       "A",
       {"Armor Class : 16", "Weight : ", "Cost : ", "Rarity : ", std::nullopt, std::nullopt},
       true},
      {"item",
       builtInEquipmentOfType(DnDEquipmentType::item, DnDEquipment::backpack),
       "item",
       "I",
       {std::nullopt, "Weight : ", "Cost : ", "Rarity : ", std::nullopt, std::nullopt},
       true},
      {"magical built-in item",
       builtInEquipmentOfType(DnDEquipmentType::magicItem, DnDEquipment::bagOfHolding),
       "magic item",
       "M",
       {"Item Type : Magical Item", std::nullopt, "Weight : ", std::nullopt, "Rarity : ", std::nullopt},
       true},
      {"weapon item with a base weapon",
       builtInEquipmentOfType(DnDEquipmentType::magicItem, DnDEquipment::longswordPlusOne),
       "magic item",
       "M",
       {"Weapon : ", "1d8", std::nullopt, std::nullopt, "Rarity : ", std::nullopt},
       true},
      {"home-made magical item needing attunement",
       homeMadeMagicItem(wand),
       "magic item",
       "M",
       {"Item Type : Magical Item", std::nullopt, "Weight : 2.5 lbs.", std::nullopt, std::nullopt,
        "Requires Attunement : Yes"},
       true},
      {"home-made weapon item without a base",
       homeMadeMagicItem(blade),
       "magic item",
       "M",
       {"Item Type : Weapon", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       false},
  };
  for (const CardCase& one : cases) {
    SCOPED_TRACE(one.what);
    const auto card = makeCardAlert(one.equipment);
    // The two accessors return different types, so both are cast to the common base to fit one
    // list. The layouts are separate objects with labels of their own, and a correct one says
    // nothing about the other.
    for (const quorin::QuorinCardView* layout : {static_cast<quorin::QuorinCardView*>(card->view->horz()),
                                                 static_cast<quorin::QuorinCardView*>(card->view->vert())}) {
      const auto& top = *layout->topView();
      EXPECT_EQ(top.name->text(), one.equipment.name());
      EXPECT_EQ(top.subtitle->text(), one.subtitle);
      EXPECT_EQ(top.bubble->title(), one.badge);
      expectLines(linesOf(*layout), one.lines);
      const auto& bottom = *layout->bottomView();
      EXPECT_EQ(bottom.rightOne->isHidden(), !one.hasBody);
      // Equipment puts nothing in the middle bottom label, so it must be hidden and also hold no
      // text.
      EXPECT_TRUE(bottom.rightTwo->isHidden());
      EXPECT_EQ(bottom.rightTwo->text(), "");
    }
  }
  // The table checks only that a body is visible; this checks what it says, with the heading and
  // its text one line break apart.
  const auto wandCard = makeCardAlert(homeMadeMagicItem(wand));
  const std::string body = wandCard->view->vert()->bottomView()->rightOne->text();
  EXPECT_NE(body.find("Additional Information\r\nCrackles."), std::string::npos) << body;
}

// The footer: the source, then the tag names with the error name of a tag whose object is gone,
// a blank line apart; a magic item without its payload writes nothing past its header.
TEST(EquipmentCardTest, FooterAndMissingPayloads) {
  ScopedStore store;
  const auto card = makeCardAlert(builtInEquipmentOfType(DnDEquipmentType::weapon, DnDEquipment::longsword));
  const std::string footer = card->view->horz()->bottomView()->rightThree->text();
  EXPECT_NE(footer.find("\r\n\r\nTags: "), std::string::npos) << footer;

  // A layout that was never filled supplies the expected texts, so the test does not repeat the
  // default wording. It is a vertical one because the vertical layout is compared with it.
  const quorin::QuorinCardVertView fresh;
  const auto empty = makeCardAlert(withoutPayload(DnDEquipmentType::magicItem));
  EXPECT_EQ(empty->view->vert()->topView()->name->text(), "error");
  EXPECT_EQ(empty->view->vert()->topView()->subtitle->text(), fresh.topView()->subtitle->text());
  EXPECT_EQ(empty->view->vert()->bottomView()->rightThree->text(), fresh.bottomView()->rightThree->text());

  // Without its payload a weapon still gets a subtitle from its type, unlike the magic item above,
  // whose subtitle stays untouched.
  const auto weapon = makeCardAlert(withoutPayload(DnDEquipmentType::weapon));
  EXPECT_EQ(weapon->view->vert()->topView()->subtitle->text(), "weapon");
}

} // namespace
} // namespace velmora
