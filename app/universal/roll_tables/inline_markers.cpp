/*
 * Reads dice notation and replaces the marked pieces of a text. inlineDice picks a reader by the
 * signs it finds, and the readers for sums and differences leave the dice themselves to diceOnly;
 * null means that the piece is not dice. expandingInlineMarkers first collects the enclosed
 * pieces, then shrinks them to bare markers in the text, and at last goes through the words and
 * swaps markers for pieces in source order, rolling dice on the way. The appending functions write
 * a form that this pass can read back.
 */
#include "app/universal/roll_tables/inline_markers.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "app/universal/roll_tables/signed_whole_number.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace text = platform::foundation;
using quorin::VLDice;

namespace {

std::string inlineMarkersCleaned(std::string_view piece) {
  std::string trimmed = text::trimmingWhitespaceAndNewlines(piece);
  // Dice are ASCII; full case mapping is needed only for other letters, and costs far more.
  if (!std::ranges::all_of(trimmed, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return text::lowercased(trimmed);
  std::ranges::transform(trimmed, trimmed.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return trimmed;
}

// Drops empty parts, so a leading or doubled sign is passed over: "3++2d6" still gives two parts.
std::vector<std::string> nonEmptyParts(std::string_view piece, std::string_view separator) {
  std::vector<std::string> parts = text::split(piece, separator);
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  return parts;
}

std::optional<std::int64_t> trimmedWholeNumber(std::string_view piece) {
  return signedWholeNumber(text::trimmingWhitespaceAndNewlines(piece));
}

std::shared_ptr<VLDice> withBase(const std::shared_ptr<VLDice>& dice, std::int64_t base) {
  return std::make_shared<VLDice>(dice->num, dice->type, base);
}

std::shared_ptr<VLDice> flatNumber(std::optional<std::int64_t> number) {
  // A failed parse passes through as null; otherwise there are no dice and the base alone is the
  // total.
  if (!number) return nullptr;
  return std::make_shared<VLDice>(0, 0, *number);
}

/// "2d6+3" or "3+2d6".
std::shared_ptr<VLDice> diceWithAddend(std::string_view piece) {
  const std::vector<std::string> parts = nonEmptyParts(piece, "+");
  if (parts.size() != 2) return nullptr;
  // Tries the first part as the dice. In "3+2d6" it has no d, so the roles are swapped. Two sets
  // of dice such as "2d6+1d4" fail, as the addend is no number.
  std::string_view addend = parts[1];
  std::shared_ptr<VLDice> dice = diceOnly(parts[0]);
  if (!dice) {
    dice = diceOnly(parts[1]);
    addend = parts[0];
  }
  const auto number = trimmedWholeNumber(addend);
  if (!dice || !number) return nullptr;
  return withBase(dice, *number);
}

/// "2d6-3"; the dice come first.
std::shared_ptr<VLDice> diceWithSubtrahend(std::string_view piece) {
  const std::vector<std::string> parts = nonEmptyParts(piece, "-");
  if (parts.size() != 2) return nullptr;
  const std::shared_ptr<VLDice> dice = diceOnly(parts[0]);
  const auto number = trimmedWholeNumber(parts[1]);
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (!dice || !number || *number == INT64_MIN) return nullptr;
  return withBase(dice, -*number);
}

/// The pieces a marker encloses: between its first and second occurrence, third and fourth, ….
std::vector<std::string> enclosedPieces(std::string_view source, std::string_view marker) {
  std::vector<std::string> parts = text::split(source, marker);
  std::vector<std::string> pieces;
  // Odd parts lie inside a pair; asking for one more part after them leaves out a marker that is
  // never closed. "A ### b ### c ### d" has four parts and yields just " b ".
  for (std::size_t index = 1; index + 1 < parts.size(); index += 2)
    pieces.push_back(std::move(parts[index]));
  return pieces;
}

/// Joins with a blank, adding none while the text built so far is empty.
void appendCombined(std::string& joined, std::string_view piece) {
  if (!joined.empty()) joined += ' ';
  joined += piece;
}

std::string rolledDice(const VLDice& dice, platform::foundation::RandomSource& source) {
  if (!exceedsDiceBounds(dice.num, dice.type))
    return std::to_string(dice.roll(source)) + " (" + dice.readable() + ")";
  // The limits apply separately and the base is kept: 999999999d6 is rolled as 10000d6.
  const VLDice bounded(std::min(dice.num, kMostDice), std::min(dice.type, kMostFaces), dice.base);
  return std::to_string(bounded.roll(source)) + " (" + bounded.readable() + "; " + diceBoundsMessage() + ")";
}

struct MarkerPieces {
  std::string_view marker;
  std::vector<std::string> pieces;
  // Index of the next piece to use; the word loop moves it on.
  std::size_t taken = 0;
};

std::string expandedPiece(const MarkerPieces& marker, const std::string& piece,
                          platform::foundation::RandomSource& source) {
  // Object names, and dice pieces that cannot be read, come out unchanged: "###d6###" gives "d6".
  if (marker.marker != kDiceMarker) return piece;
  const std::shared_ptr<VLDice> dice = inlineDice(piece);
  return dice ? rolledDice(*dice, source) : piece;
}

} // namespace

std::shared_ptr<VLDice> diceOnly(std::string_view piece) {
  const std::string cleanPiece = inlineMarkersCleaned(piece);
  // Not logged, since diceWithAddend passes a plain number here as a matter of course.
  if (cleanPiece.find('d') == std::string::npos) return nullptr;
  const std::vector<std::string> parts = text::split(cleanPiece, "d");
  if (parts.size() != 2) {
    platform::foundation::log("invalid diceOnly : " + cleanPiece);
    return nullptr;
  }
  const auto count = signedWholeNumber(parts[0]);
  const auto faces = signedWholeNumber(parts[1]);
  // Zero dice are allowed, zero faces are not. Upper limits are applied later, in rolledDice.
  if (!count || *count < 0 || !faces || *faces <= 0) {
    platform::foundation::log("invalid diceOnly elements : " + cleanPiece);
    return nullptr;
  }
  return std::make_shared<VLDice>(*count, *faces);
}

std::shared_ptr<VLDice> inlineDice(std::string_view piece) {
  const std::string cleanPiece = inlineMarkersCleaned(piece);
  const bool hasDie = cleanPiece.find('d') != std::string::npos;
  // Plus is tested before minus, so "2d6+-3" goes to diceWithAddend and gets the base -3.
  if (cleanPiece.find('+') != std::string::npos) {
    if (hasDie) return diceWithAddend(cleanPiece);
    return flatNumber(trimmedWholeNumber(text::replacingOccurrences(cleanPiece, "+", "")));
  }
  if (cleanPiece.find('-') != std::string::npos) {
    if (hasDie) return diceWithSubtrahend(cleanPiece);
    return flatNumber(signedWholeNumber(cleanPiece));
  }
  return hasDie ? diceOnly(cleanPiece) : nullptr;
}

std::string expandingInlineMarkers(std::string_view source, platform::foundation::RandomSource& random) {
  std::array<MarkerPieces, 2> markers{MarkerPieces{kDiceMarker, {}}, MarkerPieces{kObjectMarker, {}}};
  for (MarkerPieces& marker : markers)
    if (source.find(marker.marker) != std::string_view::npos)
      marker.pieces = enclosedPieces(source, marker.marker);

  std::string working = text::trimmingWhitespaceAndNewlines(source);
  // Without pieces the words join back into the trimmed text itself.
  if (std::ranges::all_of(markers, [](const MarkerPieces& m) { return m.pieces.empty(); })) return working;
  // A piece may contain blanks, which the word split further down would tear apart: "###2d6 + 3###
  // gold" becomes "### gold".
  for (const MarkerPieces& marker : markers) {
    for (const std::string& piece : marker.pieces) {
      const std::string whole = std::string(marker.marker) + piece + std::string(marker.marker);
      // An object marked inside a dice piece is gone once the dice piece has shrunk, so the search
      // may find nothing.
      if (const auto at = working.find(whole); at != std::string::npos)
        working.replace(at, whole.size(), marker.marker);
    }
  }

  std::string expanded;
  std::string run;
  // Tells a run holding just an empty word from no run at all; two blanks between two marked
  // pieces are kept because of it.
  bool runOpen = false;
  const auto closeRun = [&] {
    if (runOpen) appendCombined(expanded, run);
    run.clear();
    runOpen = false;
  };
  for (const std::string& word : text::split(working, " ")) {
    // A marker without pieces is ordinary text, so a lone "###" stays.
    const auto marker = std::ranges::find_if(
        markers, [&word](const MarkerPieces& m) { return !m.pieces.empty() && word == m.marker; });
    if (marker == markers.end()) {
      appendCombined(run, word);
      runOpen = true;
      continue;
    }
    closeRun();
    // A surplus marker word disappears: "###1d6### ###" has one piece for two marker words, and
    // the second adds nothing.
    if (marker->taken < marker->pieces.size())
      appendCombined(expanded, expandedPiece(*marker, marker->pieces[marker->taken++], random));
  }
  closeRun();
  return expanded;
}

// Takes out lone and glued markers as well, which expansion can leave in place.
std::string strippingInlineMarkers(std::string_view source) {
  return text::replacingOccurrences(text::replacingOccurrences(source, kDiceMarker, ""), kObjectMarker, "");
}

namespace {

std::string appendingMarked(std::string_view source, std::string_view marker, std::string_view piece) {
  std::string appended(source);
  // A marker glued to the text before it would not be a word of its own and would not expand.
  if (!appended.empty() && appended.back() != ' ') appended += ' ';
  appended += marker;
  appended += piece;
  appended += marker;
  // Parts the closing marker from text added later. Just ' ' will do, here and in the check on the
  // last character, because expansion splits at blanks and not at line ends.
  appended += ' ';
  return appended;
}

} // namespace

std::string appendingInlineDice(std::string_view source, const VLDice& dice) {
  return appendingMarked(source, kDiceMarker, dice.readable());
}

std::string appendingInlineObject(std::string_view source, std::string_view name) {
  return appendingMarked(source, kObjectMarker, name);
}

} // namespace velmora
