/*
 * Checks how stored screen options turn into DM screen tiles and what those tiles report: name,
 * colours, equality, hash and glossary texts, along with the parsing of tile kinds. The
 * store-backed tests open their own `ScopedStore`, insert entities into its context and then build
 * a `UVLDMScreenOption`, either through `fromOption` or by filling the struct directly. The struct
 * holds plain pointers into that context, so the store has to outlive the options made from it.
 * Direct construction reaches states such as a tile with no entity at all, which the fallback
 * cases need.
 */
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using testing::ScopedStore;

// Inserts an option with the given name and flags. Passing no type leaves the field unset, which
// differs from storing a text that names no kind; the untyped case below depends on that. The
// checks are `EXPECT_` because gtest's fatal `ASSERT_` macros work only in functions returning
// void.
ScreenOption* storeOption(ScopedStore& store, const std::string& name, const std::optional<std::string>& type,
                          bool isCustom, bool isUserCreated) {
  auto* option = store.context().insert<ScreenOption>();
  EXPECT_TRUE(option->setName(name).ok());
  if (type) {
    EXPECT_TRUE(option->setType(*type).ok());
  }
  EXPECT_TRUE(option->setIsCustom(isCustom).ok());
  EXPECT_TRUE(option->setIsUserCreated(isUserCreated).ok());
  return option;
}

// Joins the three channels as text, for example "81,148,39", so a mismatch prints readable
// numbers. Alpha takes no part in the comparison.
std::string optionRgb(const Color& color) {
  return std::to_string(color.red255()) + "," + std::to_string(color.green255()) + "," +
         std::to_string(color.blue255());
}

TEST(DnDDMScreenTileTypeTest, ReadsOlderKeysExactlyAndRawValuesLoosely) {
  // Two matching rules meet here. Older keys must match to the letter: "equipment" gives a kind
  // but "Equipment" gives none, and "rollTableTile" works where "rolltabletile" does not. Raw
  // values are trimmed and compared without case, so "  RollTable\n" still reads as a roll table.
  const struct {
    std::optional<std::string> text;
    std::optional<DnDDMScreenTileType> kind;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"equipment", DnDDMScreenTileType::informationTable},
      {"monster", DnDDMScreenTileType::encounterTable},
      {"Equipment", std::nullopt},
      {"Monster", std::nullopt},
      {"  RollTable\n", DnDDMScreenTileType::rollTable},
      {"rolltabletile", std::nullopt},
      {"rollTableTile", DnDDMScreenTileType::rollTable},
      {"simpleTile", DnDDMScreenTileType::simpleText},
      {"compendiumGroup", DnDDMScreenTileType::compendiumGroup},
  };
  for (const auto& [text, kind] : cases)
    EXPECT_EQ(DnDDMScreenTileType::fromString(text), kind) << text.value_or("<none>");
  // Pins the number of kinds, so adding or removing one means changing this figure as well.
  EXPECT_EQ(DnDDMScreenTileType::allCases().size(), 25u);
  const auto [primary, secondary] = DnDDMScreenTileType(DnDDMScreenTileType::compendiumGroup).colors();
  EXPECT_EQ(optionRgb(primary), "179,48,92");
  EXPECT_EQ(optionRgb(secondary), "179,48,92");
}

TEST(UVLDMScreenOptionTest, StoredOptionsBecomeStandardOrUserTiles) {
  ScopedStore store;
  auto* text = store.context().insert<CDMSSimpleText>();
  ScreenOption* builtIn = storeOption(store, "Falling", "monster", false, false);
  // Either flag alone makes a user tile: this option sets only the user-created flag, while
  // "Empty" below sets only the custom one. "Falling" has neither and stays standard even though
  // it has a type.
  ScreenOption* userText = storeOption(store, "Notes", "simpleTile", false, true);
  EXPECT_TRUE(userText->setCustomSimpleText(text).ok());
  ScreenOption* emptyText = storeOption(store, "Empty", "simpleText", true, false);
  // "monster" is a readable kind (the encounter table) but not one a user tile can have, so a
  // custom option of this type yields nothing.
  ScreenOption* monster = storeOption(store, "Ogre", "monster", true, false);
  ScreenOption* untyped = storeOption(store, "Untyped", std::nullopt, true, true);

  // The capture starts just before the null call because the whole list of lines is compared; an
  // earlier log line would make the check fail.
  platform::foundation::LogCapture log;
  EXPECT_FALSE(UVLDMScreenOption::fromOption(nullptr));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error : screen option is nil"});

  const auto standard = UVLDMScreenOption::fromOption(builtIn);
  ASSERT_TRUE(standard);
  EXPECT_FALSE(standard->isCustom);
  EXPECT_EQ(standard->screenOption, builtIn);
  EXPECT_EQ(standard->customSimpleText, nullptr);

  const auto user = UVLDMScreenOption::fromOption(userText);
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->isCustom);
  EXPECT_EQ(user->customSimpleText, text);

  // The type alone decides that this is a user tile. With no entity attached the result is still a
  // tile, with its pointer left null, so callers have to check the pointer.
  const auto empty = UVLDMScreenOption::fromOption(emptyText);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->isCustom);
  EXPECT_EQ(empty->customSimpleText, nullptr);

  EXPECT_FALSE(UVLDMScreenOption::fromOption(monster));
  EXPECT_FALSE(UVLDMScreenOption::fromOption(untyped));
}

TEST(UVLDMScreenOptionTest, NamesFallBackByWhatIsMissing) {
  ScopedStore store;
  auto* named = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(named->setName("Weather").ok());
  auto* unnamed = store.context().insert<CDMSPDFLocation>();
  ScreenOption* stored = storeOption(store, "Long Jump", "simpleText", false, false);
  ScreenOption* unnamedOption = store.context().insert<ScreenOption>();

  // The last two cases differ in where the kind in the error text comes from. Without a stored
  // option it is the entity's kind, "Pdf Location"; with one, the option's own type wins, and as
  // that is unset the text ends in "ERR". The positional form there depends on the order of the
  // struct's fields: five nulls stand between the option and the PDF location.
  const struct {
    UVLDMScreenOption option;
    std::string name;
  } cases[] = {
      {UVLDMScreenOption{false, stored}, "Long Jump"},
      {UVLDMScreenOption{false, unnamedOption}, "error - screen option"},
      {UVLDMScreenOption{false}, "error - screen option"},
      {UVLDMScreenOption{true}, "error - custom screen option"},
      {UVLDMScreenOption{.isCustom = true, .customRollTable = named}, "Weather"},
      {UVLDMScreenOption{.isCustom = true, .customPDFLocation = unnamed}, "name error - Pdf Location"},
      {UVLDMScreenOption{true, unnamedOption, nullptr, nullptr, nullptr, nullptr, nullptr, unnamed},
       "name error - ERR"},
  };
  for (const auto& [option, name] : cases)
    EXPECT_EQ(option.name(), name);
}

TEST(UVLDMScreenOptionTest, ColoursComeFromTheIndexTheKindOrTheAppColour) {
  ScopedStore store;
  auto* table = store.context().insert<CDMSInformationTable>();
  EXPECT_TRUE(table->setColorIndex(5).ok());
  ScreenOption* rollOption = storeOption(store, "Weather", "rollTable", false, false);
  ScreenOption* unknownOption = storeOption(store, "Odd", "nothing", false, false);
  // Expected palette colours are looked up rather than written out, so these checks survive a
  // change to the palette itself.
  const Color indexed = quorin::DuDIvozar::actions{}.colorFrom(5);
  const Color first = quorin::DuDIvozar::actions{}.colorFrom(0);

  const auto custom = UVLDMScreenOption{.isCustom = true, .customInformationTable = table}.colors();
  EXPECT_EQ(optionRgb(custom.first), optionRgb(indexed));
  EXPECT_EQ(optionRgb(custom.second), optionRgb(indexed.darkened(50)));
  // A custom tile with no entity has no colour index to read and falls back to index 0.
  EXPECT_EQ(optionRgb(UVLDMScreenOption{true}.colors().first), optionRgb(first));

  const auto roll = UVLDMScreenOption{false, rollOption}.colors();
  EXPECT_EQ(optionRgb(roll.first), "81,148,39");
  EXPECT_EQ(optionRgb(roll.second), "82,119,40");

  // One capture serves both calls, so the unknown kind has to be checked first: it must not log
  // "screen is nil", while the missing option must. Both end in the same main colour, with an
  // accent that is this colour darkened by 50.
  platform::foundation::LogCapture log;
  const auto unknown = UVLDMScreenOption{false, unknownOption}.colors();
  EXPECT_TRUE(log.lines().empty() || !log.contains("screen is nil"));
  const auto missing = UVLDMScreenOption{false}.colors();
  EXPECT_TRUE(log.contains("screen is nil"));
  EXPECT_EQ(optionRgb(unknown.first), optionRgb(missing.first));
  EXPECT_EQ(optionRgb(unknown.second), optionRgb(missing.first.darkened(50)));
}

TEST(UVLDMScreenOptionTest, EqualByTrimmedNameAndTileKind) {
  ScopedStore store;
  // The three names differ only in outer spaces and case, so after normalising all read "weather"
  // and the tile kind alone can tell the tiles apart.
  auto* table = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(table->setName(" Weather").ok());
  auto* text = store.context().insert<CDMSSimpleText>();
  EXPECT_TRUE(text->setName("weather").ok());
  ScreenOption* stored = storeOption(store, "WEATHER ", "rollTableTile", false, false);

  const UVLDMScreenOption tableTile{.isCustom = true, .customRollTable = table};
  const UVLDMScreenOption textTile{.isCustom = true, .customSimpleText = text};
  const UVLDMScreenOption standard{false, stored};
  // A user's tile and a standard one compare equal here, since `isCustom` is not part of the
  // identity.
  EXPECT_EQ(tableTile, standard);
  EXPECT_NE(tableTile, textTile);
  EXPECT_EQ(tableTile.identityKey(), "weather_rolltable");
  // A tile with nothing set still has a usable key, made from its fallback name and "none".
  EXPECT_EQ(UVLDMScreenOption{true}.identityKey(), "error - custom screen option_none");
  // Hashing uses the same key as equality, so the table tile and the standard tile collapse into
  // one entry and two of the three remain.
  const std::unordered_set<UVLDMScreenOption> set{tableTile, textTile, standard};
  EXPECT_EQ(set.size(), 2u);
}

TEST(UVLDMScreenOptionTest, BuiltInGlossariesGiveTheirTermsAndTexts) {
  ScopedStore store;
  const struct {
    std::string recoveryName;
    std::vector<std::string> firstTerms;
    std::size_t count;
  } cases[] = {
      {"resting", {"Short Rest", "Long Rest"}, 2},
      {"Schools of Magic", {}, 0},
      {"movement", {"Move", "Drop Prone"}, 11},
  };
  for (const auto& [recoveryName, firstTerms, count] : cases) {
    // All cases share the name "Glossary"; the recovery name is what selects the glossary.
    ScreenOption* stored = storeOption(store, "Glossary", "dropdownGlossary", false, false);
    ASSERT_TRUE(stored->setRecoveryName(recoveryName).ok());
    const auto option = UVLDMScreenOption::fromOption(stored);
    ASSERT_TRUE(option);
    const auto titles = option->glossaryTitles();
    const auto contents = option->glossaryContents();
    ASSERT_TRUE(titles && contents) << recoveryName;
    // 0: the rules vocabulary's own count, at least one term.
    EXPECT_TRUE(count == 0 ? !titles->empty() : titles->size() == count) << recoveryName;
    EXPECT_EQ(titles->size(), contents->size()) << recoveryName;
    for (std::size_t index = 0; index < firstTerms.size(); ++index)
      EXPECT_EQ((*titles)[index], firstTerms[index]) << recoveryName;
    for (const auto& texts : *contents)
      EXPECT_EQ(texts.size(), 1u) << recoveryName;
  }
  // A name that finds no glossary gives none; so does a tile of another kind.
  ScreenOption* unknown = storeOption(store, "Glossary", "dropdownGlossary", false, false);
  // The trailing space matters: recovery names are not trimmed before the lookup, unlike the names
  // used for equality.
  ASSERT_TRUE(unknown->setRecoveryName("resting ").ok());
  EXPECT_FALSE(UVLDMScreenOption::fromOption(unknown)->glossaryTitles());
  EXPECT_FALSE(UVLDMScreenOption::fromOption(unknown)->glossaryContents());
  // Here the recovery name is a valid one, so it is the roll-table kind that rules the glossary
  // out.
  ScreenOption* table = storeOption(store, "Resting", "rollTable", false, false);
  ASSERT_TRUE(table->setRecoveryName("resting").ok());
  EXPECT_FALSE(UVLDMScreenOption::fromOption(table)->glossaryTitles());
}

} // namespace
} // namespace velmora
