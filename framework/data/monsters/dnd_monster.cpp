/*
 * Names the built-in monsters, finds them by text, and turns challenge ratings into colours and
 * short texts. Names and lookups rest on a row table indexed by case, while the open-content list
 * is cut from runs of the declaration order. The index, the name map and that list are function
 * statics, built on first use and shared afterwards.
 */
#include "framework/data/monsters/dnd_monster.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace quorin {

namespace {

struct MonsterRow {
  std::string_view rawValue;
  /// Empty when the name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDMonster::Case.
constexpr auto kMonsterRows = std::to_array<MonsterRow>({
#include "framework/data/monsters/dnd_monster_rows.inc"
});
static_assert(kMonsterRows.size() == static_cast<std::size_t>(DnDMonster::triceratops) + 1,
              "one row per case");

// A span of challenge ratings, both ends included, with the colour it gets as 0-255 components.
struct RatingBand {
  double from;
  double to;
  int red;
  int green;
  int blue;
};

constexpr std::array<RatingBand, 6> kRatingBands{{
    {0, 0.5, 51, 119, 204},
    {0.51, 1, 108, 194, 243},
    {1.01, 3, 145, 196, 139},
    {3.01, 6, 118, 156, 71},
    {6.01, 10, 251, 213, 104},
    {10.01, 15, 241, 90, 37},
}};
// Its bounds are not read; colorFor starts from this band and replaces it when another one
// matches.
constexpr RatingBand kBeyondTheBands{0, 0, 195, 62, 55};

struct FractionalRating {
  double rating;
  std::string_view text;
};

// These four fractions are exact in binary, which is why comparing doubles with == works for them.
constexpr std::array<FractionalRating, 4> kFractionalRatings{{
    {0.125, "1/8"},
    {0.25, "1/4"},
    {0.5, "1/2"},
    {0.75, "3/4"},
}};

/// The rating with its fraction dropped toward zero. Ratings outside the whole-number range are not
/// stat-block data; they stop at its ends (not a number gives 0) instead of overflowing.
std::int64_t wholeRating(double rating) {
  // 2^63 is exact as a double, whereas the largest 64-bit integer, 2^63 - 1, is not, so the limit
  // is tested against 2^63.
  constexpr double kBeyondMost = 9223372036854775808.0; // 2^63
  // Must be tested by itself: every ordered comparison with not-a-number is false, and the cast
  // below would then be undefined.
  if (std::isnan(rating)) return 0;
  if (rating >= kBeyondMost) return std::numeric_limits<std::int64_t>::max();
  // Strictly less, since -2^63 itself still fits the integer type.
  if (rating < -kBeyondMost) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(rating));
}

/// The open-content monsters outside the beasts and the two runs of the catalogue, in the list's
/// own order.
constexpr std::array<DnDMonster::Case, 40> kOpenMonsterChapter{
    DnDMonster::aboleth,         DnDMonster::deva,          DnDMonster::planetar,
    DnDMonster::solar,           DnDMonster::animatedArmor, DnDMonster::flyingSword,
    DnDMonster::rugOfSmothering, DnDMonster::ankheg,        DnDMonster::azer,
    DnDMonster::basilisk,        DnDMonster::behir,         DnDMonster::bugbear,
    DnDMonster::bulette,         DnDMonster::centaur,       DnDMonster::chimera,
    DnDMonster::chuul,           DnDMonster::cloaker,       DnDMonster::cockatrice,
    DnDMonster::couatl,          DnDMonster::darkmantle,    DnDMonster::balor,
    DnDMonster::dretch,          DnDMonster::glabrezu,      DnDMonster::hezrou,
    DnDMonster::marilith,        DnDMonster::nalfeshnee,    DnDMonster::quasit,
    DnDMonster::vrock,           DnDMonster::barbedDevil,   DnDMonster::beardedDevil,
    DnDMonster::boneDevil,       DnDMonster::chainDevil,    DnDMonster::erinyes,
    DnDMonster::hornedDevil,     DnDMonster::iceDevil,      DnDMonster::imp,
    DnDMonster::lemure,          DnDMonster::pitFiend,      DnDMonster::tyrannosaurusRex,
    DnDMonster::doppelganger,
};

// Adds the cases from first to last, both included. The run follows the declaration order, so a
// case declared between the two ends joins the list without any change here.
void appendRun(std::vector<DnDMonster>& list, DnDMonster::Case first, DnDMonster::Case last) {
  for (int position = first; position <= last; ++position)
    list.emplace_back(static_cast<DnDMonster::Case>(position));
}

} // namespace

const DnDMonster::Index& DnDMonster::caseIndex() {
  static const Index index(kMonsterRows);
  return index;
}

std::string DnDMonster::name() const {
  return displayName();
}

platform::graphics::Color DnDMonster::actions::colorFor(double challengeRating) const {
  // A rating such as 0.505 lies between two bands, matches none and keeps this colour.
  RatingBand band = kBeyondTheBands;
  for (const RatingBand& candidate : kRatingBands) {
    if (challengeRating >= candidate.from && challengeRating <= candidate.to) {
      band = candidate;
      break;
    }
  }
  return platform::graphics::Color::fromRgb255(band.red, band.green, band.blue);
}

std::string DnDMonster::actions::challengeRatingStringFrom(double challengeRating) const {
  for (const FractionalRating& fraction : kFractionalRatings) {
    if (challengeRating == fraction.rating) return std::string(fraction.text);
  }
  // Converting to an integer first also loses the sign of a small negative rating: -0.4 becomes
  // "0", not "-0".
  return std::to_string(wholeRating(challengeRating));
}

const std::vector<DnDMonster>& DnDMonster::constant::ogl() {
  static const std::vector<DnDMonster> list = [] {
    std::vector<DnDMonster> open;
    // The parts add up to 312: 92 beasts, 40 from the chapter, 159 from the dragons to ogreZombie,
    // and 21 from acolyte to veteran.
    appendRun(open, ape, triceratops);
    open.insert(open.end(), kOpenMonsterChapter.begin(), kOpenMonsterChapter.end());
    appendRun(open, ancientBlackDragon, ogreZombie);
    appendRun(open, acolyte, veteran);
    return open;
  }();
  return list;
}

std::optional<DnDMonster> monster(std::string_view text) {
  static const auto firstCasesByName =
      catalogue::firstCasesByPreparedKey<DnDMonster>(MatchRule::caseInsensitive, [](DnDMonster candidate) {
        const std::string raw = candidate.rawValue();
        // Three keys for one monster: giantScorpian is found as "giantScorpian", "Giant Scorpion"
        // and "Giant Scorpian".
        return std::array<std::string, 3>{raw, candidate.name(), readableFromKey(raw)};
      });
  // The text must be prepared under the same rule as the keys, or the two would not meet.
  return catalogue::firstCaseWithPreparedKey<DnDMonster>(firstCasesByName,
                                                         preparedForMatch(text, MatchRule::caseInsensitive));
}

} // namespace quorin
