#pragma once

// The inline markers of roll-table results: dice between two "###" are rolled, text between two
// "@@@" is shown as it is. A marker counts only as a word of its own, separated by blanks.

#include "framework/models/vl_dice.h"
#include "platform/foundation/random_source.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kDiceMarker = "###";
inline constexpr std::string_view kObjectMarker = "@@@";

/// "2d6+3", "3+2d6", "1d8 - 1", "-2" or "+4"; none for anything else (a bare "5" included).
std::shared_ptr<quorin::VLDice> inlineDice(std::string_view text);
/// "2d6" alone; none for "d6", "2d", "2d6d" and the like.
std::shared_ptr<quorin::VLDice> diceOnly(std::string_view text);

/// The text with every marked piece replaced: dice by their total and, in parentheses, the dice
/// rolled; objects by their name. Counts and faces beyond the program's dice bounds are cut to
/// them, and the text says so.
std::string expandingInlineMarkers(std::string_view text, platform::foundation::RandomSource& source);
/// The text without any marker.
std::string strippingInlineMarkers(std::string_view text);

/// The text followed by the dice between dice markers, each marker a word of its own, so that a
/// roll always expands it: "Gold" and 2d6 give "Gold ###2d6### ".
std::string appendingInlineDice(std::string_view text, const quorin::VLDice& dice);
/// The same for the name of a content object between object markers.
std::string appendingInlineObject(std::string_view text, std::string_view name);

} // namespace velmora
