/*
 * Turns palette cases into colours, and colours into stored indices and back. A case finds its
 * red, green and blue in a table generated from the .def file, and two fixed lists of cases are
 * turned into colour lists on first use. The index functions work on the first of these lists, so
 * its order decides what a stored number means. Text keys take another path: a few exact
 * overrides, then a search through the raw names in declaration order.
 */
#include "framework/look/du_di_vozar.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/foundation/text.h"

namespace quorin {

using platform::graphics::Color;

namespace {

// The fields are filled by position from the arguments of each DU_DI_VOZAR_CASE entry, so their
// order must match the .def file: raw value, red, green, blue.
struct ColorRow {
  std::string_view rawValue;
  int red;
  int green;
  int blue;
};

// Indexed by DuDIvozar::Case.
constexpr auto kColorRows = std::to_array<ColorRow>({
#define DU_DI_VOZAR_CASE(name, ...) {__VA_ARGS__},
#include "framework/look/du_di_vozar.def"
});

// Colour-index order: races, classes (bard before barbarian, then cleric to wizard), the two
// accents, then the extra and school colours. Stored indices point into this list.
constexpr std::array<DuDIvozar::Case, 33> kIndexed{
    DuDIvozar::dwarfBrown,
    DuDIvozar::dragonbornRed,
    DuDIvozar::halfElfYellow,
    DuDIvozar::halfOrcGreen,
    DuDIvozar::halflingGreenBlue,
    DuDIvozar::gnomeBabyBlue,
    DuDIvozar::tieflingPurple,
    DuDIvozar::humanGray,
    DuDIvozar::elfSilver,
    DuDIvozar::bardMaroon,
    DuDIvozar::barbarianCrimson,
    DuDIvozar::clericPastelBlue,
    DuDIvozar::druidGreen,
    DuDIvozar::fighterDarkGreenBlue,
    DuDIvozar::monkYellow,
    DuDIvozar::paladinNavyBlue,
    DuDIvozar::rangerBrown,
    DuDIvozar::rogueDarkGray,
    DuDIvozar::sorcererOrange,
    DuDIvozar::warlockPurple,
    DuDIvozar::wizardBluePurple,
    DuDIvozar::quorinOrange,
    DuDIvozar::quorinRed,
    DuDIvozar::necromancyBlack,
    DuDIvozar::bloodHunterSatinRed,
    DuDIvozar::oozeMintGreen,
    DuDIvozar::evocationMaroon,
    DuDIvozar::abjurationOrange,
    DuDIvozar::enchantmentYellow,
    DuDIvozar::conjurationGreen,
    DuDIvozar::transmutationBlueGreen,
    DuDIvozar::divinationBlue,
    DuDIvozar::illusionPurple,
};

// The twelve core classes in alphabetical order.
constexpr std::array<DuDIvozar::Case, 12> kClassColors{
    DuDIvozar::barbarianCrimson, DuDIvozar::bardMaroon,           DuDIvozar::clericPastelBlue,
    DuDIvozar::druidGreen,       DuDIvozar::fighterDarkGreenBlue, DuDIvozar::monkYellow,
    DuDIvozar::paladinNavyBlue,  DuDIvozar::rangerBrown,          DuDIvozar::rogueDarkGray,
    DuDIvozar::sorcererOrange,   DuDIvozar::warlockPurple,        DuDIvozar::wizardBluePurple,
};

// Keys that the containment search below would resolve to the wrong case: "elf" is also inside
// "halfelfyellow", and the others are settled here for the same reason.
struct KeyOverride {
  // Must be written in lower case, because it is compared with the lower-cased input.
  std::string_view key;
  DuDIvozar::Case color;
};
constexpr std::array<KeyOverride, 4> kKeyOverrides{{
    {"elf", DuDIvozar::elfSilver},
    {"halfelf", DuDIvozar::halfElfYellow},
    {"halforc", DuDIvozar::halfOrcGreen},
    {"bloodhunter", DuDIvozar::bloodHunterSatinRed},
}};

// The colour of a negative or unknown colour index.
constexpr Color kFallback = Color::fromRgb255(240, 240, 240);

// Keeps the order of the cases, so position i of the result is the colour of cases[i].
template <std::size_t N>
std::vector<Color> colorsOfCases(const std::array<DuDIvozar::Case, N>& cases) {
  std::vector<Color> colors;
  colors.reserve(N);
  for (DuDIvozar::Case entry : cases)
    colors.push_back(DuDIvozar(entry).color());
  return colors;
}

} // namespace

const DuDIvozar::Index& DuDIvozar::caseIndex() {
  // Built once, on the first call, and shared by later lookups.
  static const Index index(kColorRows);
  return index;
}

Color DuDIvozar::color() const {
  const ColorRow& row = caseRow(kColorRows, *this);
  return Color::fromRgb255(row.red, row.green, row.blue);
}

// Goes through the colour rather than the case, so two cases of equal colour would get the same
// index. A colour outside the list becomes 0, which a caller cannot tell from a real 0;
// indexFrom() keeps the two apart.
std::int64_t DuDIvozar::index() const {
  return actions().indexFrom(color()).value_or(0);
}

Color DuDIvozar::actions::colorFrom(std::int64_t index) const {
  const auto& all = constants::all();
  // The negative test has to come before the cast to an unsigned position, where -1 would turn
  // into a huge number. With 33 colours, 32 is the last valid index and 33 already gives the
  // fallback.
  if (index < 0 || index >= static_cast<std::int64_t>(all.size())) return kFallback;
  return all[static_cast<std::size_t>(index)];
}

std::optional<std::int64_t> DuDIvozar::actions::indexFrom(const std::optional<Color>& color) const {
  if (!color) return std::nullopt;
  const auto& all = constants::all();
  // Needs an equal colour, not a near one: (51, 119, 204) is found at 15, while (51, 119, 205) is
  // not found.
  const auto found = std::find(all.begin(), all.end(), *color);
  if (found == all.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - all.begin());
}

std::int64_t DuDIvozar::actions::randomIndex(platform::foundation::RandomSource& source) const {
  // Both bounds can be drawn, hence the -1: 33 colours give 0 to 32.
  return source.uniformInRange(0, static_cast<std::int64_t>(constants::all().size()) - 1);
}

Color DuDIvozar::actions::random(platform::foundation::RandomSource& source) const {
  return colorFrom(randomIndex(source));
}

// The overrides ignore case, so "Elf" and "elf" both give elfSilver. Other keys are looked for
// inside the lower-cased raw names, and the first match in declaration order wins: "red" gives
// dragonbornRed, although quorinRed contains it too. Reordering the cases can therefore change
// what a short key finds.
std::optional<Color> DuDIvozar::actions::getColorFrom(const std::optional<std::string>& string) const {
  // An empty key names no class or race, although every raw value "contains" it.
  if (!string || string->empty()) return std::nullopt;
  const std::string key = platform::foundation::lowercased(*string);
  for (const KeyOverride& entry : kKeyOverrides) {
    if (key == entry.key) return DuDIvozar(entry.color).color();
  }
  // The text itself, not its lower-cased form, must occur: "Dwarf" names nothing.
  for (DuDIvozar candidate : allCases()) {
    // Searches for the text as passed in, so a key with a capital letter cannot match here and has
    // to be one of the overrides.
    if (platform::foundation::lowercased(caseRow(kColorRows, candidate).rawValue).find(*string) !=
        std::string::npos) {
      return candidate.color();
    }
  }
  return std::nullopt;
}

const std::vector<Color>& DuDIvozar::constants::all() {
  // Computed on the first call and kept, so the returned reference stays valid for the rest of the
  // program.
  static const std::vector<Color> colors = colorsOfCases(kIndexed);
  return colors;
}

const std::vector<Color>& DuDIvozar::constants::classColors() {
  static const std::vector<Color> colors = colorsOfCases(kClassColors);
  return colors;
}

std::vector<Color> repeated(const Color& color, std::int64_t count) {
  // Tested before the cast, which would turn a negative count into an enormous size.
  if (count <= 0) return {};
  return std::vector<Color>(static_cast<std::size_t>(count), color);
}

std::vector<Color> repeatColors(const std::vector<Color>& colors, std::int64_t count) {
  // An empty list has to leave here, since the loop below divides by its size.
  if (count <= 0 || colors.empty()) return {};
  std::vector<Color> result;
  result.reserve(static_cast<std::size_t>(count));
  // The remainder starts the list over: with three colours, positions 0 to 6 take entries 0, 1, 2,
  // 0, 1, 2, 0.
  for (std::size_t position = 0; position < static_cast<std::size_t>(count); ++position)
    result.push_back(colors[position % colors.size()]);
  return result;
}

std::vector<QColor> cgColors(const std::vector<Color>& colors) {
  std::vector<QColor> converted;
  converted.reserve(colors.size());
  for (const Color& color : colors)
    converted.push_back(color.toQColor());
  return converted;
}

} // namespace quorin
