/*
 * Supplies the titles and paragraphs of the short rules tiles and finds a tile by text. The titles
 * come from the .def list that also makes the enum, while the paragraphs sit in a separate array
 * tied to the cases by position alone. Adding, removing or moving a tile therefore means changing
 * the .def list and the paragraph array together.
 */
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.h"

#include "framework/support/match_rule.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// The views point to string literals, which last as long as the program.
struct SimpleTextRow {
  std::string_view rawValue;
  std::string_view displayName;
};

// `#name` turns the case's own identifier into its raw value, so renaming a case also changes
// `key()` and the texts that `matching` accepts.
constexpr auto kTextTilesRows = std::to_array<SimpleTextRow>({
#define DND_DM_SCREEN_SIMPLE_TEXT_TILE(name, title) {#name, title},
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.def"
#undef DND_DM_SCREEN_SIMPLE_TEXT_TILE
});

using Paragraphs = std::vector<std::string_view>;

// The rules in our own short words, one list per tile in tile order.
const std::array<Paragraphs, kTextTilesRows.size()> kParagraphs{{
    {"With a run-up of at least 10 feet, you can leap a distance in feet up to your Strength score.",
     "From a standstill the leap covers only half of that distance."},
    {"With a run-up of at least 10 feet, you can leap up to 3 feet plus your Strength modifier.",
     "From a standstill you reach only half of that height."},
    {"You can hold your breath for 1 minute plus 1 minute per point of your Constitution modifier, and "
     "never for less than 30 seconds.",
     "Once you run out of breath or start to choke, you last a number of rounds equal to your "
     "Constitution modifier (at least 1). After that you fall to 0 hit points and are dying; you "
     "cannot regain hit points or be stabilised until you can breathe again."},
    {"A concentration spell lasts as long as its description says, and you may drop it whenever you "
     "like without using an action. These things end it early:",
     "You cast another spell that needs concentration.",
     "You take damage and fail a Constitution saving throw. The DC is 10 or half the damage taken, "
     "whichever is higher; each source of damage calls for its own save.",
     "You are incapacitated or you die.",
     "Something overwhelming distracts you, such as a wave crashing over you, and you fail a DC 10 "
     "Constitution saving throw."},
    {"Move a distance up to your speed.", "Take one action.",
     "Talk, shout or gesture to communicate, as briefly as a turn allows.",
     "Handle one object or feature of your surroundings along the way, as you move or act; a second "
     "object takes the Use an Object action."},
    {"Compare the Dexterity (Stealth) checks of everyone hiding with the passive Wisdom (Perception) "
     "of each creature on the other side.",
     "A creature that notices no threat is surprised when the encounter begins.",
     "On its first turn a surprised creature can neither move nor act, and it cannot take a reaction "
     "until that turn is over.",
     "Surprise is decided creature by creature: one member of a group can be caught off guard while "
     "the rest are not.",
     "When neither side tries to sneak, each notices the other at once."},
    {"A creature can squeeze through a gap sized for a creature one size smaller than itself.",
     "Every foot it moves while squeezing costs one extra foot.",
     "While squeezing it has disadvantage on attack rolls and Dexterity saving throws.",
     "Attack rolls against it have advantage while it squeezes."},
    {"A fall deals 1d6 bludgeoning damage for each 10 feet, up to a maximum of 20d6.",
     "The creature ends up prone, unless the fall did it no damage."},
}};

} // namespace

const DnDDMScreenSimpleTextTiles::Index& DnDDMScreenSimpleTextTiles::caseIndex() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const Index index(kTextTilesRows);
  return index;
}

std::string DnDDMScreenSimpleTextTiles::title() const {
  return displayName();
}

// Copies the views into strings of its own, so a caller may change the result without touching the
// shared paragraphs.
std::vector<std::string> DnDDMScreenSimpleTextTiles::texts() const {
  // The case value is the position: `falling` is the eighth case, has the value 7 and reads the
  // last list. The array takes its size from the rows, so too many lists fail to compile, but a
  // missing one compiles and leaves an empty list at the end.
  const Paragraphs& paragraphs = kParagraphs[static_cast<std::size_t>(value())];
  return {paragraphs.begin(), paragraphs.end()};
}

std::optional<DnDDMScreenSimpleTextTiles>
DnDDMScreenSimpleTextTiles::matching(const std::optional<std::string>& text) {
  // Title and raw value can differ by more than blanks: "Things Players can do on their turn"
  // belongs to `thingsPlayersCanDoOnTheirTurn`. Either finds the tile in any case, but "Falling "
  // with its trailing blank finds none.
  return quorin::firstMatch(
      allCases(), text, quorin::MatchRule::caseInsensitive,
      [](DnDDMScreenSimpleTextTiles tile) { return tile.title(); },
      [](DnDDMScreenSimpleTextTiles tile) { return tile.rawValue(); });
}

} // namespace velmora
