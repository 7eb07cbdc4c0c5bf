/*
 * Runs the character web's store functions against a scratch store and checks the returned objects
 * and the number of stored records. Two helpers build tokens and joined lines in a given web; each
 * test opens its store before using them. Several tests reopen the store to show that a change was
 * saved, and then fetch their objects again instead of using the earlier pointers. Boundary cases
 * cover indexes beyond 16 bits and list positions beyond either end.
 */
#include "app/universal/web/character_web_store.h"

#include "app/store/store_edit.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/view_context.h"
#include "app/universal/web/cw_token_icons.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Makes the line in one save and joins its tokens in a second, since a new line starts without
// any. The number of tokens passed decides whether the line counts as broken. The index must fit
// the store, as the line is used without a null check.
CWLine* joined(CWWeb& web, std::int64_t index, std::initializer_list<CWToken*> tokens) {
  CWLine* line = createCWLine("", "Friend", 12, index, web);
  StoreEdit edit("joining");
  for (CWToken* token : tokens)
    edit.change(line->addToTokens(token));
  edit.commit();
  return line;
}

// Takes the index before the icon, while `createCWToken` takes the icon first; the call below
// swaps them.
CWToken* custom(CWWeb& web, std::int64_t index, std::int64_t icon = 3, std::int64_t color = 5) {
  return createCWToken("Vex", "", icon, index, color, &web, 10, 20, nullptr);
}

TEST(CharacterWebStore, MainAndCampaignWebsAreMadeOnceAndSurviveARestart) {
  velmora::testing::ScopedStore store;
  CWWeb* main = getMainWeb();
  // The second call must find the stored web rather than make another.
  EXPECT_EQ(getMainWeb(), main);
  EXPECT_EQ(main->name(), "Main");
  EXPECT_TRUE(main->isMain());
  EXPECT_DOUBLE_EQ(main->zoom(), kNewWebZoom);

  auto* unnamed = viewContext().insert<Campaign>();
  auto* named = viewContext().insert<Campaign>();
  ASSERT_TRUE(named->setUserDefinedName("Curse of the Tide").ok());
  CWWeb* first = getWeb(*unnamed);
  EXPECT_EQ(getWeb(*unnamed), first);
  EXPECT_EQ(first->name(), "Campaign Web");
  EXPECT_FALSE(first->isMain());
  EXPECT_EQ(getWeb(*named)->name(), "Curse of the Tide");

  store.reopen();
  // The main web and one for each campaign, although two of them were asked for twice.
  EXPECT_EQ(velmora::testing::storedCount<CWWeb>(), 3U);
  EXPECT_EQ(getMainWeb()->name(), "Main");
  // Still three, so the main web was found again after the restart and not remade.
  EXPECT_EQ(velmora::testing::storedCount<CWWeb>(), 3U);
}

TEST(CharacterWebStore, RepeatedLinesAreTidiedButRepeatedTokensAreOnlyNotFound) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  createCWLine("", "Friend", 12, 4, web);
  createCWLine("", "Enemy", 10, 4, web);
  // Two lines share index 4 and the last one fetched is kept. Which of the two that is does not
  // matter here, only that one remains and is found again.
  CWLine* kept = getLine(4, web);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(velmora::testing::storedCount<CWLine>(), 1U);
  EXPECT_EQ(getLine(4, web), kept);
  EXPECT_EQ(getLine(5, web), nullptr);

  custom(web, 2);
  custom(web, 2);
  EXPECT_EQ(getToken(2, web), nullptr);
  // Both tokens survive the failed look-up, because `getToken` deletes nothing.
  EXPECT_EQ(velmora::testing::storedCount<CWToken>(), 2U);
}

TEST(CharacterWebStore, BrokenLinesAreRemovedFromAnyWeb) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  CWToken* a = custom(web, 0);
  CWToken* b = custom(web, 1);
  CWToken* c = custom(web, 2);
  // Only this line joins two tokens. The next two have one and none, so they are the ones removed.
  joined(web, 0, {a, b});
  joined(web, 1, {c});
  joined(web, 2, {});
  EXPECT_TRUE(removeBrokenLines(web));
  store.reopen();
  // Fetched anew, because `web` belongs to the store as it was before the reopen.
  CWWeb& again = *getMainWeb();
  ASSERT_EQ(again.lines().size(), 1U);
  EXPECT_EQ(again.lines().front()->index(), 0);
  // With only the sound line left there is nothing to delete, which the false result reports.
  EXPECT_FALSE(removeBrokenLines(again));
}

TEST(CharacterWebStore, NewTokensKeepWhatTheirKindStoresAndRefuseIndexesThatDoNotFit) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  auto* character = viewContext().insert<CampaignCharacter>();
  // The icon 4 and the colour 9 are dropped along with both texts, so the colour reads as its
  // default 0 below.
  CWToken* forCharacter = createCWToken("ignored", "ignored", 4, 0, 9, &web, 1, 2, character);
  EXPECT_FALSE(forCharacter->name().has_value());
  EXPECT_FALSE(forCharacter->note().has_value());
  EXPECT_EQ(forCharacter->colorIndex(), 0);
  EXPECT_EQ(forCharacter->character(), character);

  CWToken* free = custom(web, 1, 14, 6);
  EXPECT_EQ(free->name(), "Vex");
  EXPECT_EQ(free->iconIndex(), 14);
  EXPECT_DOUBLE_EQ(free->yPos(), 20);

  // One above the highest 16-bit value; the line below uses one under the lowest.
  EXPECT_EQ(createCWToken("Too far", "", 0, 32768, 0, &web, 0, 0, nullptr), nullptr);
  EXPECT_EQ(createCWLine("", "Friend", 12, -32769, web), nullptr);
  // The two tokens made earlier in this test are the only ones, so the refused calls left no
  // half-made record.
  EXPECT_EQ(velmora::testing::storedCount<CWToken>(), 2U);
  EXPECT_EQ(velmora::testing::storedCount<CWLine>(), 0U);
}

TEST(CharacterWebStore, TokensShowTheirCharactersNameClassIconAndColour) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  auto* character = viewContext().insert<CampaignCharacter>();
  ASSERT_TRUE(character->setIconIndex(11).ok()); // wizard
  ASSERT_TRUE(character->setColorIndex(12).ok());
  CWToken* token = createCWToken("", "", 0, 0, 0, &web, 0, 0, character);
  // The character has no name yet. Once it is set, the same token shows it without being changed,
  // as the name is read on every call.
  EXPECT_EQ(tokenName(*token), "No Name");
  ASSERT_TRUE(character->setName("Ilsa").ok());
  EXPECT_EQ(tokenName(*token), "Ilsa");
  ASSERT_TRUE(tokenIcon(*token).has_value());
  EXPECT_EQ(tokenIcon(*token)->pixels(), quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).icon().pixels());
  EXPECT_EQ(tokenColor(*token), quorin::DuDIvozar::actions().colorFrom(12));

  // A stored class position outside the list shows the nearest emblem instead of reading past it.
  ASSERT_TRUE(character->setIconIndex(400).ok());
  // This holds only while the gunslinger is the last entry of the class list.
  EXPECT_EQ(tokenIcon(*token)->pixels(), quorin::ZiVUzeri(quorin::ZiVUzeri::gunslinger).icon().pixels());
}

TEST(CharacterWebStore, CustomIconsAndGridPositionsOutsideTheirListsAreNeverIndexed) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  struct Case {
    std::int64_t id;
    bool hasIcon;
    std::int64_t clamped;
  };
  // The list has 25 icons, so this is 24: id 24 is the last with an icon and id 25 the first
  // without one.
  const std::int64_t last = std::ssize(CWTokenIcons::all()) - 1;
  for (const Case& c : {Case{-1, false, 0}, Case{0, true, 0}, Case{14, true, 14}, Case{24, true, 24},
                        Case{25, false, last}, Case{-32768, false, 0}}) {
    SCOPED_TRACE(c.id);
    // Every round adds another token with index 0; that does no harm, since the token is used
    // directly and not looked up by index.
    EXPECT_EQ(tokenIcon(*custom(web, 0, c.id)).has_value(), c.hasIcon);
    // The same id gives no icon on a token but the nearest valid position here: 25 has no icon and
    // becomes 24.
    EXPECT_EQ(CWTokenIcons::clampedId(c.id), c.clamped);
  }
  EXPECT_EQ(CWTokenIcons::getIconFrom(14)->icon().pixels(),
            quorin::ZiVUzeri(quorin::ZiVUzeri::curseOfStrahd).icon().pixels());
  const std::int64_t lastColor = std::ssize(quorin::DuDIvozar::constants::all()) - 1;
  EXPECT_EQ(clampedColorIndex(-3), 0);
  EXPECT_EQ(clampedColorIndex(7), 7);
  EXPECT_EQ(clampedColorIndex(900), lastColor);
  EXPECT_EQ(CWTokenIcons::highlightStates(), std::vector<bool>(25, true));
}

TEST(CharacterWebStore, DeletingATokenTakesItsDeepWebAndThatWebsTokensAlong) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  CWToken* holder = custom(web, 0);
  CWWeb* deep = getDeepWeb(*holder);
  EXPECT_EQ(getDeepWeb(*holder), deep);
  EXPECT_EQ(deep->name(), "");
  EXPECT_EQ(deep->parentToken(), holder);
  CWToken* inner = custom(*deep, 0);
  // Gives the inner token a web of its own, so the deletion has to reach two levels down.
  getDeepWeb(*inner);
  custom(*deep, 1);
  // The main web, the holder's web and the inner token's web.
  EXPECT_EQ(velmora::testing::storedCount<CWWeb>(), 3U);
  StoreEdit edit("deleting a token");
  edit.change(viewContext().deleteObject(holder));
  ASSERT_TRUE(edit.commit());
  store.reopen();
  // Only the main web is left. Deleting the holder took its web, the two tokens in it and the
  // inner token's web, though the code deletes just one object.
  EXPECT_EQ(velmora::testing::storedCount<CWWeb>(), 1U);
  EXPECT_EQ(velmora::testing::storedCount<CWToken>(), 0U);
}

TEST(CharacterWebStore, ConnectedTokensAreThoseHoldingTheToken) {
  velmora::testing::ScopedStore store;
  CWWeb& web = *getMainWeb();
  CWToken* a = custom(web, 0);
  CWToken* b = custom(web, 1);
  StoreEdit edit("relating");
  // The link has one direction: `a` holds `b`, so `b` lists `a` as connected while `a` lists
  // nothing. No line is involved.
  edit.change(a->addToTokenRelationships(b));
  ASSERT_TRUE(edit.commit());
  EXPECT_EQ(getConnectedTokens(*b), std::vector<CWToken*>{a});
  EXPECT_TRUE(getConnectedTokens(*a).empty());
}

} // namespace
} // namespace velmora
