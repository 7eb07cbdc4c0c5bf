/*
 * Checks the text a character card is filled with, without putting the card on screen. Each test
 * stores a character, builds its card with makeCardAlert and compares the slots read back by
 * shownCard, or calls the block functions directly. The bottom slots hold actions, then spells
 * with equipment, then notes.
 */
#include "app/ui/characters/character_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/characters/campaign_character_summary.h"
#include "app/universal/characters/testing/stored_characters.h"
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::CharacterDraft;
using testing::insertCharacter;
using testing::ScopedStore;
using testing::ShownLayout;
using testing::ShownLine;

TEST(CharacterCardTest, AFullCharacterFillsEverySlot) {
  ScopedStore store;
  const CampaignCharacter* hero = insertCharacter(testing::fullCharacterDraft());
  // Has to come before makeCardAlert, because the card's text is filled in when it is built. These
  // values produce the "1st Level (1/4 LR slots)" expected below, while the 3rd level gets no
  // slots and shows no bracket. The cast is sound, as the stored character itself is not const.
  testing::setSpellSlots(*const_cast<CampaignCharacter*>(hero), 1, 1, 4, 0, 0);
  const auto card = makeCardAlert(*hero);
  const ShownLayout shown = testing::shownCard(*card->view);
  EXPECT_EQ(shown.name, "Ilsabet Thorn");
  EXPECT_EQ(shown.subtitle, "player character (Mara)");
  EXPECT_EQ(shown.badge, "7");
  // The first line is compared with classesText itself, so this test fixes its place on the card
  // and not its wording.
  EXPECT_EQ(shown.lines, (std::vector<ShownLine>{*classesText(*hero), "High Elf - Elf", "Acolyte", "HP : 38",
                                                 "AC : 15", "Initiative Bonus : +3"}));
  EXPECT_EQ(shown.lower,
            "Saving Throws : Intelligence, Wisdom\r\nSkill Proficiencies : Arcana, History\r\n"
            "Passive Perception : 13\r\nHas Inspiration \u2B50\uFE0F\r\nAlignment : Chaotic Good");
  // Actions by name, one per line: the ward has no attack but is listed.
  EXPECT_EQ(shown.bottom[0].rfind("ACTIONS\r\nArcane Ward - ", 0), 0U) << shown.bottom[0];
  // The line break in front of the name shows that the action starts a line of its own.
  EXPECT_NE(shown.bottom[0].find("\r\nDagger - "), std::string::npos);
  EXPECT_NE(shown.bottom[0].find("\r\nLongsword - "), std::string::npos);
  EXPECT_EQ(shown.bottom[0].find("\r\n\r\n"), std::string::npos) << "no blank line between actions";
  EXPECT_EQ(shown.bottom[1],
            "SPELLS\r\nCantrips (at will) : Fire Bolt\r\n"
            "1st Level (1/4 LR slots) : Magic Missile, Shield\r\n3rd Level : Fireball\r\n\r\n"
            "EQUIPMENT\r\nWeapons : Longsword\r\nArmor : Chain Mail\r\nItems : Backpack\r\n"
            "Magic Items : No magic items");
  EXPECT_EQ(shown.bottom[2], "Additional Information : Owes the harbour master a favour.");

  const auto& top = *card->view->vert()->topView();
  EXPECT_FALSE(top.stats->isHidden());
  // The colour is looked up from the character's colour index, which is 4 for the full draft.
  EXPECT_EQ(card->view->color, quorin::DuDIvozar::actions{}.colorFrom(4));
}

// One table covers three kinds of gap: values left out, numbers never entered, and references or
// numbers that are damaged. All three must still give a complete card.
TEST(CharacterCardTest, MissingPartsShowTheirFallbacks) {
  ScopedStore store;
  struct Case {
    const char* what;
    CharacterDraft draft;
    std::string subtitle;
    std::string badge;
    // One entry per slot in a fixed order: classes, race, background, hit points, armour class,
    // initiative. An empty entry means the slot shows no line, so the entries after it do not move
    // up.
    std::vector<ShownLine> lines;
    std::string actions;
    std::string spellsAndEquipment;
    std::string notes;
  };
  const std::string nothing = "SPELLS\r\nNo spells\r\n\r\nEQUIPMENT\r\nNo equipment";
  const std::vector<Case> cases{
      {"a bare character",
       testing::bareCharacterDraft(),
       "player character",
       "C",
       {std::nullopt, std::nullopt, std::nullopt, "HP : 0", std::nullopt, "Initiative Bonus : +0"},
       "ACTIONS\r\nNo actions",
       nothing,
       "Additional Information : None"},
      {"numbers never entered",
       [] {
         CharacterDraft draft = testing::bareCharacterDraft();
         // This case differs from the bare one only in these two numbers. A hit point value of -1
         // removes the line, whereas the bare character shows "HP : 0".
         draft.hp = -1;
         draft.ac = -1;
         return draft;
       }(),
       "player character",
       "C",
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Initiative Bonus : +0"},
       "ACTIONS\r\nNo actions",
       nothing,
       "Additional Information : None"},
      {"damaged references and out-of-range numbers",
       testing::damagedCharacterDraft(),
       "player character",
       "C", // a level below 1
       {"Nowhere error -4", "High Elf - Cloudborn", "Vanished Guild", "HP : 0", std::nullopt,
        "Initiative Bonus : -2"},
       "ACTIONS\r\nNo actions",
       nothing,
       "Additional Information : None"},
  };
  for (const Case& test : cases) {
    const CampaignCharacter* hero = insertCharacter(test.draft);
    const auto card = makeCardAlert(*hero);
    const ShownLayout shown = testing::shownCard(*card->view);
    EXPECT_EQ(shown.subtitle, test.subtitle) << test.what;
    EXPECT_EQ(shown.badge, test.badge) << test.what;
    EXPECT_EQ(shown.lines, test.lines) << test.what;
    // No case expects any lower text, so that slot has to be absent and not merely an empty
    // string.
    EXPECT_EQ(shown.lower, std::nullopt) << test.what;
    EXPECT_EQ(shown.bottom, (std::vector<std::string>{test.actions, test.spellsAndEquipment, test.notes}))
        << test.what;
    EXPECT_EQ(card->view->color, quorin::DuDIvozar::actions{}.colorFrom(test.draft.colorIndex)) << test.what;
  }
}

TEST(CharacterCardTest, BlocksKeepTheirHeadingsOverBlankSummaries) {
  // A summary of only spaces and line breaks counts as blank, just like an empty one, and both
  // read "None". The heading tags appear here because the block is read directly and not through
  // shownCard.
  EXPECT_EQ(characterSpellsAndEquipmentBlock(" \r\n", ""),
            "<boldUnderline>SPELLS</boldUnderline>\r\nNone\r\n\r\n<boldUnderline>EQUIPMENT</"
            "boldUnderline>\r\nNone");
  EXPECT_EQ(characterActionsBlock({}), "<boldUnderline>ACTIONS</boldUnderline>\r\nNo actions");
  // Neither action has an attack, yet each still gets its line.
  const quorin::VLMonsterAction ward("Ward", "Absorbs damage.", std::nullopt);
  const quorin::VLMonsterAction shove("Shove", "Pushes 5 ft.", std::nullopt);
  // Lines are joined by a single break, with none after the last.
  EXPECT_EQ(characterActionsBlock({shove, ward}),
            "<boldUnderline>ACTIONS</boldUnderline>\r\n" + shove.readable() + "\r\n" + ward.readable());
}

} // namespace
} // namespace velmora
