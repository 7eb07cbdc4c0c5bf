/*
 * Pins the palette as stored data: raw names, channels, opacity, colour indices and the order of
 * the lists. One table written out by hand serves as the reference for the first two tests, so an
 * accidental change in the .def file or in the index list shows up as a mismatch. The later tests
 * cover the lookups at their edges, random drawing with seeded sources, shading, and the helpers
 * that repeat or convert colours.
 */
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace quorin {
namespace {

using platform::graphics::Color;
using Palette = DuDIvozar;

// Whole-number channels to compare and print, in place of Color itself. Alpha is not included, so
// opacity needs a check of its own.
struct Rgb {
  int red;
  int green;
  int blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb rgbOf(const Color& color) {
  return {color.red255(), color.green255(), color.blue255()};
}

// GoogleTest finds this operator through the namespace of Rgb and prints a failed comparison as
// "(241, 90, 37)" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
  return out << "(" << rgb.red << ", " << rgb.green << ", " << rgb.blue << ")";
}

// What one case is expected to give. For the whites and greys the index is 0, which is the answer
// of index() for a colour outside the list, not a position of their own.
struct PaletteRow {
  DuDIvozar color;
  std::string rawValue;
  Rgb rgb;
  std::int64_t index;
};

// Declaration order with the stored colour index of each case.
const std::vector<PaletteRow>& paletteRows() {
  // The order is that of the enum, since the first test compares by position. The indices
  // therefore jump: rangerBrown comes right after elfSilver (8) but has index 16.
  static const std::vector<PaletteRow> rows{
      {Palette::dwarfBrown, "dwarfBrown", {157, 139, 129}, 0},
      {Palette::dragonbornRed, "dragonbornRed", {215, 120, 118}, 1},
      {Palette::halfElfYellow, "halfElfYellow", {251, 213, 104}, 2},
      {Palette::halfOrcGreen, "halfOrcGreen", {145, 196, 139}, 3},
      {Palette::halflingGreenBlue, "halflingGreenBlue", {105, 180, 173}, 4},
      {Palette::gnomeBabyBlue, "gnomeBabyBlue", {108, 194, 243}, 5},
      {Palette::tieflingPurple, "tieflingPurple", {133, 121, 199}, 6},
      {Palette::humanGray, "humanGray", {147, 164, 172}, 7},
      {Palette::elfSilver, "elfSilver", {202, 197, 241}, 8},
      {Palette::rangerBrown, "rangerBrown", {89, 64, 57}, 16},
      {Palette::bardMaroon, "bardMaroon", {179, 48, 92}, 9},
      {Palette::barbarianCrimson, "barbarianCrimson", {195, 62, 55}, 10},
      {Palette::sorcererOrange, "sorcererOrange", {244, 163, 58}, 18},
      {Palette::monkYellow, "monkYellow", {241, 194, 78}, 14},
      {Palette::druidGreen, "druidGreen", {118, 156, 71}, 12},
      {Palette::fighterDarkGreenBlue, "fighterDarkGreenBlue", {51, 119, 108}, 13},
      {Palette::clericPastelBlue, "clericPastelBlue", {65, 148, 166}, 11},
      {Palette::paladinNavyBlue, "paladinNavyBlue", {51, 119, 204}, 15},
      {Palette::wizardBluePurple, "wizardBluePurple", {74, 52, 161}, 20},
      {Palette::warlockPurple, "warlockPurple", {112, 45, 158}, 19},
      {Palette::rogueDarkGray, "rogueDarkGray", {73, 90, 98}, 17},
      {Palette::quorinWhite1, "quorinWhite1", {226, 226, 226}, 0},
      {Palette::quorinWhite2, "quorinWhite2", {240, 240, 240}, 0},
      {Palette::quorinWhite3, "quorinWhite3", {253, 253, 253}, 0},
      {Palette::quorinOrange, "quorinOrange", {241, 90, 37}, 21},
      {Palette::quorinRed, "quorinRed", {182, 36, 13}, 22},
      {Palette::quorinDarkGray, "quorinDarkGray", {150, 150, 150}, 0},
      {Palette::quorinLightGray, "quorinLightGray", {195, 195, 195}, 0},
      {Palette::evocationMaroon, "evocationMaroon", {175, 49, 86}, 26},
      {Palette::abjurationOrange, "abjurationOrange", {213, 82, 55}, 27},
      {Palette::enchantmentYellow, "enchantmentYellow", {244, 158, 72}, 28},
      {Palette::conjurationGreen, "conjurationGreen", {107, 152, 63}, 29},
      {Palette::transmutationBlueGreen, "transmutationBlueGreen", {0, 155, 101}, 30},
      {Palette::divinationBlue, "divinationBlue", {53, 115, 195}, 31},
      {Palette::illusionPurple, "illusionPurple", {72, 53, 150}, 32},
      {Palette::necromancyBlack, "necromancyBlack", {53, 65, 71}, 23},
      {Palette::bloodHunterSatinRed, "bloodHunterSatinRed", {119, 5, 3}, 24},
      {Palette::oozeMintGreen, "oozeMintGreen", {98, 221, 168}, 25},
  };
  return rows;
}

TEST(DuDIvozarTest, EveryCaseHasItsRawValueColourAndIndex) {
  const auto& rows = paletteRows();
  // Stops the test when the sizes differ, because the loop uses one position for both lists.
  ASSERT_EQ(Palette::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const PaletteRow& row = rows[position];
    // Catches a case that was moved in the declaration, even if its colour and index are still
    // right.
    EXPECT_EQ(Palette::allCases()[position], row.color) << row.rawValue;
    EXPECT_EQ(row.color.rawValue(), row.rawValue);
    // Reading the raw value back has to end at the same case.
    EXPECT_EQ(Palette::fromRawValue(row.rawValue), row.color);
    EXPECT_EQ(rgbOf(row.color.color()), row.rgb) << row.rawValue;
    EXPECT_EQ(row.color.color().alpha(), 1.0) << row.rawValue;
    EXPECT_EQ(row.color.index(), row.index) << row.rawValue;
  }
  // Raw values match whole and with their exact case, unlike the keys of getColorFrom(), where
  // "dwarf" is enough.
  EXPECT_EQ(Palette::fromRawValue("DwarfBrown"), std::nullopt);
  EXPECT_EQ(Palette::fromRawValue("dwarf"), std::nullopt);
}

TEST(DuDIvozarTest, AllHoldsTheIndexedColoursAndLeavesOutTheGreys) {
  const auto& all = Palette::constants::all();
  ASSERT_EQ(all.size(), 33u);
  std::set<std::int64_t> indices;
  for (const PaletteRow& row : paletteRows()) {
    const auto found = Palette::actions().indexFrom(row.color.color());
    // Passes over the whites and greys, five of the 38 rows, which leaves 33 to be collected.
    if (!found) continue;
    EXPECT_EQ(*found, row.index) << row.rawValue;
    EXPECT_EQ(all[static_cast<std::size_t>(*found)], row.color.color()) << row.rawValue;
    indices.insert(*found);
  }
  // Being a set, it reaches 33 only if no two indexed cases share a position, which also means
  // that no two have equal colours.
  EXPECT_EQ(indices.size(), 33u);
  // Names the five skipped colours, so that the loop above cannot pass over a different case
  // unnoticed. indexFrom() reports none for them, where index() would say 0.
  for (DuDIvozar grey : {Palette::quorinWhite1, Palette::quorinWhite2, Palette::quorinWhite3,
                         Palette::quorinDarkGray, Palette::quorinLightGray}) {
    EXPECT_EQ(Palette::actions().indexFrom(DuDIvozar(grey).color()), std::nullopt)
        << DuDIvozar(grey).rawValue();
  }
}

// This order differs from the colour-index order, which puts bard (9) before barbarian (10); here
// barbarian comes first.
TEST(DuDIvozarTest, ClassColoursFollowAlphabeticalClassOrder) {
  const std::vector<DuDIvozar> expected{
      Palette::barbarianCrimson, Palette::bardMaroon,           Palette::clericPastelBlue,
      Palette::druidGreen,       Palette::fighterDarkGreenBlue, Palette::monkYellow,
      Palette::paladinNavyBlue,  Palette::rangerBrown,          Palette::rogueDarkGray,
      Palette::sorcererOrange,   Palette::warlockPurple,        Palette::wizardBluePurple};
  const auto& classColors = Palette::constants::classColors();
  ASSERT_EQ(classColors.size(), expected.size());
  for (std::size_t position = 0; position < expected.size(); ++position)
    EXPECT_EQ(classColors[position], expected[position].color()) << expected[position].rawValue();
}

TEST(DuDIvozarTest, ColorFromIndexGivesLightGreyOutsideTheList) {
  struct IndexCase {
    std::int64_t index;
    Rgb rgb;
  };
  // Includes both ends of the list, 0 and 32, the first values beyond them, -1 and 33, and the
  // extremes of the type, which would show a cast made before the range check.
  const std::vector<IndexCase> cases{{10, {195, 62, 55}},          {0, {157, 139, 129}},
                                     {15, {51, 119, 204}},         {32, {72, 53, 150}},
                                     {-1, {240, 240, 240}},        {33, {240, 240, 240}},
                                     {INT64_MIN, {240, 240, 240}}, {INT64_MAX, {240, 240, 240}}};
  for (const auto& c : cases)
    EXPECT_EQ(rgbOf(Palette::actions().colorFrom(c.index)), c.rgb) << c.index;
  // Round trip over the whole list: it would fail if a later colour repeated an earlier one,
  // because indexFrom() returns the first match.
  for (std::int64_t index = 0; index < 33; ++index)
    EXPECT_EQ(Palette::actions().indexFrom(Palette::actions().colorFrom(index)), index);
}

TEST(DuDIvozarTest, IndexFromNeedsAnExactColour) {
  const DuDIvozar::actions actions;
  EXPECT_EQ(actions.indexFrom(DuDIvozar(Palette::paladinNavyBlue).color()), 15);
  // A colour built from the same channels counts as equal, so it need not come from the palette.
  EXPECT_EQ(actions.indexFrom(Color::fromRgb255(51, 119, 204)), 15);
  EXPECT_EQ(actions.indexFrom(std::nullopt), std::nullopt);
  // One step off in blue, and on the next line the same channels at half opacity, are both enough
  // to miss.
  EXPECT_EQ(actions.indexFrom(Color::fromRgb255(51, 119, 205)), std::nullopt);
  EXPECT_EQ(actions.indexFrom(Color::fromRgb255(51, 119, 204, 0.5)), std::nullopt);
  EXPECT_EQ(actions.indexFrom(Color::clear()), std::nullopt);
}

// The expected results depend partly on the declaration order of the cases, as in "red", which
// several raw names contain.
TEST(DuDIvozarTest, GetColorFromReadsClassAndRaceKeys) {
  struct KeyCase {
    std::optional<std::string> key;
    std::optional<DuDIvozar> color;
  };
  // "Elf" and "HALFORC" are found through the overrides in spite of their capitals, while "Dwarf"
  // has no override and finds nothing. "paladin navy" fails because of the space, which the raw
  // name paladinNavyBlue does not have. A missing key and an empty one both give no colour.
  const std::vector<KeyCase> cases{
      {"Elf", Palette::elfSilver},
      {"elf", Palette::elfSilver},
      {"halfElf", Palette::halfElfYellow},
      {"HALFORC", Palette::halfOrcGreen},
      {"bloodHunter", Palette::bloodHunterSatinRed},
      {"dwarf", Palette::dwarfBrown},
      {"Dwarf", std::nullopt},
      {"bard", Palette::bardMaroon},
      {"barbarian", Palette::barbarianCrimson},
      {"monk", Palette::monkYellow},
      {"ranger", Palette::rangerBrown},
      {"illusion", Palette::illusionPurple},
      {"tiefling", Palette::tieflingPurple},
      {"gnome", Palette::gnomeBabyBlue},
      {"halfling", Palette::halflingGreenBlue},
      {"red", Palette::dragonbornRed},
      {"paladin navy", std::nullopt},
      {"kobold", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = Palette::actions().getColorFrom(c.key);
    const std::optional<Color> expected = c.color ? std::optional(c.color->color()) : std::nullopt;
    EXPECT_EQ(found, expected) << c.key.value_or("<none>");
  }
}

TEST(DuDIvozarTest, RandomPicksComeFromTheIndexedColours) {
  // A fixed seed makes the draws the same on every run, so the check for full coverage below
  // cannot fail now and then.
  platform::foundation::SeededRandomSource source(3);
  std::set<std::int64_t> drawn;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::int64_t index = Palette::actions().randomIndex(source);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 32);
    drawn.insert(index);
  }
  // 2000 draws over 33 indices come to about 60 each, ample for all of them to turn up, including
  // 0 and 32.
  EXPECT_EQ(drawn.size(), 33u);

  // Two sources with the same seed give the same sequence, so this shows that random() is the
  // colour at the index that randomIndex() would have drawn.
  platform::foundation::SeededRandomSource first(11);
  platform::foundation::SeededRandomSource second(11);
  EXPECT_EQ(Palette::actions().random(first),
            Palette::actions().colorFrom(Palette::actions().randomIndex(second)));

  // While this object lives, the standard source is the one seeded with 5. The call without an
  // argument must then agree with a separate source of the same seed, which proves that the
  // default argument is looked up at the time of the call.
  platform::foundation::ScopedRandomSource scoped(
      std::make_shared<platform::foundation::SeededRandomSource>(5));
  platform::foundation::SeededRandomSource same(5);
  EXPECT_EQ(Palette::actions().randomIndex(), Palette::actions().randomIndex(same));
}

TEST(DuDIvozarTest, ShadesAndLuminanceMatchTheExamples) {
  const Color orange = DuDIvozar(Palette::quorinOrange).color();
  // Channels are shifted by the amount and kept within 0 to 255. From (241, 90, 37), adding 40
  // gives 281, held at 255, then 130 and 77; taking off 100 gives 141, and the two negative
  // results become 0.
  EXPECT_EQ(rgbOf(orange.lightened(40)), (Rgb{255, 130, 77}));
  EXPECT_EQ(rgbOf(orange.darkened(100)), (Rgb{141, 0, 0}));
  // Shading returns an opaque colour even when the amount is 0 and the input was at 0.3.
  EXPECT_EQ(orange.withAlpha(0.3).lightened(0).alpha(), 1.0);
  EXPECT_DOUBLE_EQ(Color::white().relativeLuminance(), 1.0);
  EXPECT_DOUBLE_EQ(Color::black().relativeLuminance(), 0.0);
}

TEST(DuDIvozarTest, ColourListsRepeatInTurn) {
  const Color a = DuDIvozar(Palette::quorinRed).color();
  const Color b = DuDIvozar(Palette::druidGreen).color();
  const Color c = DuDIvozar(Palette::divinationBlue).color();

  // Seven entries from three colours end on the first one again, since 6 % 3 is 0. A count below
  // the size just cuts the list short.
  EXPECT_EQ(repeatColors({a, b, c}, 7), (std::vector<Color>{a, b, c, a, b, c, a}));
  EXPECT_EQ(repeatColors({a, b, c}, 2), (std::vector<Color>{a, b}));
  EXPECT_TRUE(repeatColors({a, b, c}, 0).empty());
  EXPECT_TRUE(repeatColors({a, b, c}, -4).empty());
  // An empty list gives an empty result even for a positive count, where a remainder by size 0
  // would be undefined.
  EXPECT_TRUE(repeatColors({}, 5).empty());

  EXPECT_EQ(repeated(b, 3), (std::vector<Color>{b, b, b}));
  EXPECT_TRUE(repeated(b, 0).empty());
  EXPECT_TRUE(repeated(b, -1).empty());

  const auto converted = cgColors({a, c});
  // Must hold before the two entries are read by position.
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted[0], QColor(182, 36, 13));
  EXPECT_EQ(converted[1], QColor(53, 115, 195));
  EXPECT_TRUE(cgColors({}).empty());
}

} // namespace
} // namespace quorin
