/*
 * Answers the questions about a weapon's property details from one static table: the checks and
 * texts look a property up through detailOf and call the matching function of its row, and a
 * property without a row needs nothing. No weapon state is kept between calls; it all sits in the
 * StandardWeaponProperties passed in, whose list of chosen properties and separate detail fields
 * have to agree. The two functions that change the list therefore end in clearUnchosenDetails. The
 * save check walks the table from the top, so the order of its rows decides which message comes
 * first.
 */
#include "app/creators/weapon/weapon_property_texts.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace velmora {

namespace {

using quorin::DnDWeaponProperties;
using Standard = StandardWeaponProperties;

// The trailing blank belongs to the mark, because names and messages are joined straight on.
// Headings and placeholders that need the bare sign write it themselves.
constexpr std::string_view kDone = "\u2705 ";
constexpr std::string_view kMissing = "\u274C ";

std::string feet(std::int64_t distance) {
  return std::to_string(distance) + " ft.";
}

// Guards the places that dereference the two distances; one distance alone counts as none.
bool hasBothRanges(const Standard& standard) {
  return standard.normalRange && standard.maxRange;
}

bool isFilled(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// A described property (misfire, special) in the review: its text, or the missing mark when it is
// blank.
std::string describedBlock(const std::optional<std::string>& text, std::string_view missing) {
  // Only the test uses the trimmed copy; a text with content is shown with its outer blanks
  // intact. The check for no text comes first, since the optional must not be dereferenced when
  // empty.
  const bool blank = !text || platform::foundation::trimmingWhitespaceAndNewlines(*text).empty();
  return "\r\n" + std::string(blank ? std::string(kMissing) + std::string(missing) : *text);
}

// One row per property that needs details: when they are complete, what the row shows after the
// name (and whether it is ticked), what the alert adds to the rules text, the review's first line
// and what follows the rules text there, and how the details are cleared.
struct WeaponPropertyDetail {
  DnDWeaponProperties::Case property;
  // Decides whether a save may go through, while the bool from row only sets the mark. The two can
  // differ: reload is complete without a count, yet its row is then marked missing.
  std::function<bool(const Standard&)> complete;
  std::function<std::pair<bool, std::string>(const Standard&)> row;
  std::function<std::string(const Standard&)> alert;
  // Holds the property's name itself, unlike row, whose text is appended to a name the caller
  // writes.
  std::function<std::string(const Standard&)> reviewHeading;
  std::function<std::string(const Standard&)> reviewTail;
  std::function<void(Standard&)> clear;
  // Refers to a string literal, so no copy is kept here. Reload leaves it empty, as its complete
  // is always true and the text is never asked for.
  std::string_view refusal;
};

const std::vector<WeaponPropertyDetail>& weaponPropertyDetails() {
  // Built on the first call and never changed afterwards, so the pointers detailOf hands out stay
  // valid. Moving a row changes which refusal is shown first when several properties lack details.
  static const std::vector<WeaponPropertyDetail> details{
      {DnDWeaponProperties::versatile,
       [](const Standard& s) { return s.versatileDice && s.versatileDice->isValid(); },
       [](const Standard& s) {
         return std::pair{s.versatileDice != nullptr,
                          s.versatileDice ? " (" + s.versatileDice->readable() + ")" : std::string()};
       },
       [](const Standard& s) {
         return "\r\nVersatile Damage : " + (s.versatileDice
                                                 ? s.versatileDice->readable()
                                                 : std::string(kMissing) + "Missing versatile damage");
       },
       [](const Standard& s) {
         return "Versatile (" + (s.versatileDice ? s.versatileDice->readable() : "\u274C \U0001F3B2") + ")";
       },
       [](const Standard&) { return std::string(); }, [](Standard& s) { s.versatileDice.reset(); },
       "If you have the versatile weapon property, you need to set the damage that would be dealt if the "
       "weapon was wielded with two hands. You can edit the damage by pressing on the versatile property "
       "line "
       "and then pressing the pencil icon."},
      {DnDWeaponProperties::misfire, [](const Standard& s) { return isFilled(s.misfireDescription); },
       [](const Standard& s) {
         return std::pair{s.misfireDescription.has_value(), std::string()};
       },
       [](const Standard& s) {
         return "\r\n\r\nDescription : " +
                s.misfireDescription.value_or(std::string(kMissing) + "Missing misfire description.");
       },
       [](const Standard&) { return std::string("Misfire"); },
       [](const Standard& s) { return describedBlock(s.misfireDescription, "Missing Misfire Description"); },
       [](Standard& s) { s.misfireDescription.reset(); },
       "If you have the misfire weapon property, you need to add a description of what this weapon does "
       "differently. You can edit this description by pressing on the misfire property line and then "
       "pressing "
       "the pencil icon."},
      {DnDWeaponProperties::special, [](const Standard& s) { return isFilled(s.specialDescription); },
       [](const Standard& s) {
         return std::pair{s.specialDescription.has_value(), std::string()};
       },
       [](const Standard& s) {
         return "\r\n\r\nDescription : " +
                s.specialDescription.value_or(std::string(kMissing) + "Missing special ability description.");
       },
       [](const Standard&) { return std::string("Special"); },
       [](const Standard& s) {
         return describedBlock(s.specialDescription, "Missing Special Ability Description");
       },
       [](Standard& s) { s.specialDescription.reset(); },
       "If you have the special weapon property, you need to add a description of what this weapon does "
       "differently. You can edit this description by pressing on the special property line and then "
       "pressing "
       "the pencil icon."},
      {DnDWeaponProperties::range,
       [](const Standard& s) { return hasBothRanges(s) && *s.normalRange < *s.maxRange; },
       [](const Standard& s) {
         // Returns before the distances are dereferenced. Both returns have to build the same pair
         // type, or the lambda's return type could not be deduced.
         if (!hasBothRanges(s)) return std::pair{false, std::string()};
         // The distances are shown even when they are in the wrong order: 60 and 20 give false
         // with " (60 ft./ 20 ft.)".
         return std::pair{*s.normalRange < *s.maxRange,
                          " (" + feet(*s.normalRange) + "/ " + feet(*s.maxRange) + ")"};
       },
       [](const Standard& s) {
         return hasBothRanges(s) ? "\r\nRange : " + feet(*s.normalRange) + " / " + feet(*s.maxRange)
                                 : std::string("\r\nRange : \u274C ft. / \u274C ft.");
       },
       [](const Standard& s) {
         return hasBothRanges(s) ? "Range (" + feet(*s.normalRange) + "/ " + feet(*s.maxRange) + ")"
                                 : std::string("Range (\u274C ft./ \u274C ft.)");
       },
       [](const Standard&) { return std::string(); },
       [](Standard& s) {
         s.normalRange.reset();
         s.maxRange.reset();
       },
       "If you have the range weapon property, you need to add a normal and maximum range distance and the "
       "maximum distance must be larger than the normal distance. You can edit these numbers by pressing on "
       "the range property line and then pressing the pencil icon."},
      {DnDWeaponProperties::reload, [](const Standard&) { return true; },
       [](const Standard& s) {
         return std::pair{s.reloadMagazine.has_value(),
                          s.reloadMagazine ? " (" + std::to_string(*s.reloadMagazine) + ")" : std::string()};
       },
       [](const Standard& s) {
         return "\r\n" + (s.reloadMagazine ? std::to_string(*s.reloadMagazine) : std::string("\u274C")) +
                " attack(s) before having to reload.";
       },
       [](const Standard& s) {
         return "Reload (" + (s.reloadMagazine ? std::to_string(*s.reloadMagazine) : "\u274C") + ")";
       },
       [](const Standard&) { return std::string(); }, [](Standard& s) { s.reloadMagazine.reset(); }, ""},
  };
  return details;
}

// Gives the table row of a property, or nullptr for one without details, which callers have to
// check before using it.
const WeaponPropertyDetail* detailOf(DnDWeaponProperties property) {
  const auto& details = weaponPropertyDetails();
  const auto found = std::ranges::find_if(details, [property](const WeaponPropertyDetail& detail) {
    return detail.property == property.value();
  });
  return found != details.end() ? &*found : nullptr;
}

bool isChosen(const Standard& standard, DnDWeaponProperties property) {
  return std::ranges::find(standard.properties, property) != standard.properties.end();
}

// Has to run after the list of chosen properties is changed, because it goes by that list.
// Clearing a detail that is already empty does no harm, so no row needs to know what was chosen
// before.
void clearUnchosenDetails(Standard& standard) {
  for (const WeaponPropertyDetail& detail : weaponPropertyDetails())
    if (!isChosen(standard, detail.property)) detail.clear(standard);
}

} // namespace

bool weaponPropertyHasDetails(DnDWeaponProperties property) {
  return detailOf(property) != nullptr;
}

// The order of the tests matters: the null check protects the last call, and an unchosen property
// passes before its empty details are looked at.
bool isWeaponPropertyComplete(const Standard& standard, DnDWeaponProperties property) {
  const WeaponPropertyDetail* detail = detailOf(property);
  return detail == nullptr || !isChosen(standard, property) || detail->complete(standard);
}

std::optional<std::string> missingWeaponPropertyDetails(const Standard& standard) {
  for (const WeaponPropertyDetail& detail : weaponPropertyDetails())
    if (!isWeaponPropertyComplete(standard, detail.property)) return std::string(detail.refusal);
  return std::nullopt;
}

void chooseWeaponProperties(Standard& standard, const std::vector<DnDWeaponProperties>& chosen) {
  // The list is emptied before chosen is read, so chosen must not be this same vector. The loop
  // then runs over the enumeration and not over chosen, which fixes the order and adds a property
  // listed twice only once.
  standard.properties.clear();
  for (const DnDWeaponProperties property : DnDWeaponProperties::allCases())
    if (std::ranges::find(chosen, property) != chosen.end()) standard.properties.push_back(property);
  clearUnchosenDetails(standard);
}

void removeWeaponProperty(Standard& standard, std::size_t index) {
  // Has to come before the erase, which is undefined at or past the end. With four properties,
  // index 4 is already refused.
  if (index >= standard.properties.size()) return;
  standard.properties.erase(standard.properties.begin() + static_cast<std::ptrdiff_t>(index));
  clearUnchosenDetails(standard);
}

std::string weaponPropertyRowTitle(const Standard& standard, DnDWeaponProperties property) {
  const WeaponPropertyDetail* detail = detailOf(property);
  if (detail == nullptr) return property.proper();
  const auto [done, suffix] = detail->row(standard);
  return std::string(done ? kDone : kMissing) + property.proper() + suffix;
}

std::string weaponPropertyAlertText(const Standard& standard, DnDWeaponProperties property) {
  const WeaponPropertyDetail* detail = detailOf(property);
  return property.description() + (detail != nullptr ? detail->alert(standard) : std::string());
}

std::string weaponPropertiesText(const Standard& standard) {
  std::vector<std::string> blocks;
  // Blocks follow the order of the chosen list, not that of the table.
  for (const DnDWeaponProperties property : standard.properties) {
    const WeaponPropertyDetail* detail = detailOf(property);
    if (detail == nullptr) {
      blocks.push_back(property.proper() + "\r\n" + property.description());
      continue;
    }
    blocks.push_back(detail->reviewHeading(standard) + "\r\n" + property.description() +
                     detail->reviewTail(standard));
  }
  // The separator goes between blocks only, so a single block has no trailing empty line.
  return quorin::joinedText(blocks, "\r\n\r\n");
}

} // namespace velmora
