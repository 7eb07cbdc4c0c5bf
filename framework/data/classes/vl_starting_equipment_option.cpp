/*
 * Reads one equipment choice out of parallel lists, where the same outer position in every list
 * belongs to the same alternative. selections() and readable() turn the whole option into text,
 * and need every kind of list in use to have the same number of alternatives. The queries for one
 * index check only the pair of lists they read, through countedAt for items and coins and through
 * hasEquipmentSelectionAt for picks. Free texts affect the wording only; no query looks at them.
 * Fixed items and coins share relatedCount, so one inner list of quantities serves whichever of
 * the two the alternative holds.
 */
#include "framework/data/classes/vl_starting_equipment_option.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

using platform::foundation::log;

constexpr std::string_view kError = "VLStartingEquipmentOption error";

template <typename Item>
using Lists = VLStartingEquipmentOption::Alternatives<Item>;
using OptionWeaponGroup = VLStartingEquipmentOption::WeaponGroup;

template <typename Item>
bool holdsAlternatives(const Lists<Item>& lists) {
  // An absent list and one without alternatives are the same here. A list whose alternatives are
  // all empty still counts as holding some.
  return lists && !lists->empty();
}

template <typename Item>
std::size_t alternativesOf(const Lists<Item>& lists) {
  return lists ? lists->size() : 0;
}

template <typename Item>
bool isInside(const std::vector<Item>& list, std::int64_t index) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Rows: by complexity (absent or firearm, martial, simple); columns: by range (absent, ranged, melee).
constexpr std::array<std::array<std::string_view, 3>, 3> kGroupPhrases{{
    {" from Any Weapon", " from Any Ranged Weapon", " from Any Melee Weapon"},
    {" from Any Martial Weapon", " from Any Martial Ranged Weapon", " from Any Martial Melee Weapon"},
    {" from Any Simple Weapon", " from Any Simple Ranged Weapon", " from Any Simple Melee Weapon"},
}};

// An empty optional equals neither value, so it stays at row or column 0, the "any" wording; a
// firearm does too. {simple, none} gives row 2, column 0: " from Any Simple Weapon". The phrases
// start with a space because they follow "Pick 1".
std::string_view groupPhrase(const OptionWeaponGroup& group) {
  std::size_t row = 0;
  if (group.first == DnDWeaponComplexity::martial) row = 1;
  if (group.first == DnDWeaponComplexity::simple) row = 2;
  std::size_t column = 0;
  if (group.second == DnDWeaponRange::ranged) column = 1;
  if (group.second == DnDWeaponRange::melee) column = 2;
  return kGroupPhrases[row][column];
}

// "<quantity> <thing>" per position; a position missing either logs and is left out.
template <typename Thing, typename Text>
void appendCounted(std::vector<std::string>& parts, const std::vector<std::optional<Thing>>& things,
                   const std::vector<std::optional<std::int64_t>>& counts, Text text) {
  // An empty inner list is normal: the alternative simply has nothing of this kind, so nothing is
  // logged.
  if (things.empty() || counts.empty()) return;
  // Quantities pair with things by position, so with unequal lengths this part is dropped whole.
  // Other parts of the same alternative are still written.
  if (things.size() != counts.size()) {
    log(kError);
    return;
  }
  for (std::size_t position = 0; position < things.size(); ++position) {
    if (!things[position] || !counts[position]) {
      log(kError);
      continue;
    }
    parts.push_back(text(*things[position], *counts[position]));
  }
}

enum class OptionPart { coins, pick, items };

// Which lists selections() will read for this option, and the order in which their texts are
// joined.
struct Row {
  // The lists that must all be present with one entry per alternative.
  bool currency = false;
  bool counts = false;
  bool freeItems = false;
  bool pick = false;
  std::vector<OptionPart> parts;
};

} // namespace

std::vector<std::string> VLStartingEquipmentOption::selections() const {
  // One alternative of free text is enough to replace items, picks and coins in the wording.
  if (holdsAlternatives(fluff)) {
    std::vector<std::string> entries;
    for (const std::vector<std::optional<std::string>>& texts : *fluff) {
      if (texts.empty()) {
        log("array is empty");
        continue;
      }
      std::vector<std::string> present;
      for (const std::optional<std::string>& text : texts) {
        if (text) present.push_back(*text);
      }
      std::string entry = joinedText(present, " and ");
      // Alternatives without text are skipped, so positions in this result need not match
      // positions in fluff.
      if (!entry.empty()) entries.push_back(std::move(entry));
    }
    return entries;
  }

  // Quantities are required for items and coins alike; without relatedCount neither is considered,
  // and only a pick can remain.
  const bool hasItems = holdsAlternatives(freeEquipment) && holdsAlternatives(relatedCount);
  const bool hasPick = holdsAlternatives(numSelectEquipment) && holdsAlternatives(selectEquipment);
  const bool hasCoins = holdsAlternatives(relatedCurrency) && holdsAlternatives(relatedCount);
  Row row;
  // Coins come first in the text, then the pick, then the fixed items. Coins with just one of the
  // other two are logged but still written.
  if (hasCoins) {
    row = {true, true, hasItems, hasPick, {OptionPart::coins}};
    if (hasPick) row.parts.push_back(OptionPart::pick);
    if (hasItems) row.parts.push_back(OptionPart::items);
    if (hasPick && !hasItems) log("currency, select");
    if (hasItems && !hasPick) log("currency, equipment");
  } else if (hasPick) {
    // Quantities are needed only when fixed items accompany the pick, because a pick carries its
    // own number.
    row = {false, hasItems, hasItems, true, {OptionPart::pick}};
    if (hasItems) {
      row.parts.push_back(OptionPart::items);
    } else {
      log("select");
    }
  } else if (hasItems) {
    row = {false, true, true, false, {OptionPart::items}};
  } else {
    log("none");
    return {};
  }

  // Any list in use could supply the count, since the check below demands that the others match
  // it.
  const std::size_t count = row.currency ? alternativesOf(relatedCurrency)
                            : row.pick   ? alternativesOf(selectEquipment)
                                         : alternativesOf(freeEquipment);
  // A pick also needs selectWeaponGroups with one entry per alternative, even if each entry is
  // empty. One list of another length makes the whole result empty, as alternatives can only be
  // matched by position.
  const bool linedUp = (!row.currency || alternativesOf(relatedCurrency) == count) &&
                       (!row.counts || alternativesOf(relatedCount) == count) &&
                       (!row.freeItems || alternativesOf(freeEquipment) == count) &&
                       (!row.pick || (alternativesOf(selectEquipment) == count &&
                                      alternativesOf(numSelectEquipment) == count && selectWeaponGroups &&
                                      selectWeaponGroups->size() == count));
  if (!linedUp) return {};

  std::vector<std::string> entries;
  for (std::size_t alternative = 0; alternative < count; ++alternative) {
    std::vector<std::string> parts;
    for (OptionPart part : row.parts) {
      switch (part) {
      case OptionPart::coins:
        // With items {handaxe}, {} and coins {}, {gp} and quantities {2}, {15}, the first
        // alternative skips the coins and gives "2 Handaxe", the second skips the items and gives
        // "15 gp".
        appendCounted(parts, (*relatedCurrency)[alternative], (*relatedCount)[alternative],
                      [](DnDCurrency coin, std::int64_t amount) {
                        return std::to_string(amount) + " " + coin.short_();
                      });
        break;
      case OptionPart::pick: {
        const std::vector<std::int64_t>& numbers = (*numSelectEquipment)[alternative];
        const std::vector<DnDEquipment>& items = (*selectEquipment)[alternative];
        const std::optional<OptionWeaponGroup>& group = (*selectWeaponGroups)[alternative];
        if (numbers.empty()) break;
        // Only the first number of the alternative is used.
        const std::string pick = "Pick " + std::to_string(numbers.front());
        // A weapon group takes precedence over the item list, which is spelled out only when there
        // is no group.
        if (group) {
          parts.push_back(pick + std::string(groupPhrase(*group)));
        } else if (!items.empty()) {
          parts.push_back(pick + " from " +
                          platform::foundation::lowercased(DnDEquipment::actions().getStringFrom(items)));
        }
        break;
      }
      case OptionPart::items:
        appendCounted(parts, (*freeEquipment)[alternative], (*relatedCount)[alternative],
                      [](DnDEquipment item, std::int64_t quantity) {
                        // A single item is named without its number: 1 gives "Handaxe", 2 gives "2
                        // Handaxe". Coins keep their amount even when it is 1.
                        return quantity < 2 ? item.proper() : std::to_string(quantity) + " " + item.proper();
                      });
        break;
      }
    }
    // Added even if no part was written, so entry n belongs to alternative n here.
    entries.push_back(joinedText(parts, " and "));
  }
  return entries;
}

std::string VLStartingEquipmentOption::readable() const {
  return joinedText(selections(), " or ");
}

namespace {

// The present things of one alternative that come with a quantity of at least 1, and those
// quantities.
template <typename Thing>
std::optional<std::pair<std::vector<Thing>, std::vector<std::int64_t>>>
countedAt(const Lists<std::optional<Thing>>& things, const Lists<std::optional<std::int64_t>>& counts,
          std::int64_t index) {
  // Only these two lists have to agree; the other lists of the option play no role.
  if (!holdsAlternatives(things) || !holdsAlternatives(counts) || things->size() != counts->size()) {
    return std::nullopt;
  }
  if (!isInside(*things, index)) return std::nullopt;
  const auto& thingsAt = (*things)[static_cast<std::size_t>(index)];
  const auto& countsAt = (*counts)[static_cast<std::size_t>(index)];
  if (thingsAt.empty() || countsAt.empty()) return std::nullopt;
  std::pair<std::vector<Thing>, std::vector<std::int64_t>> found;
  // Unlike the texts, this accepts inner lists of different lengths and stops at the shorter one.
  for (std::size_t position = 0; position < countsAt.size() && position < thingsAt.size(); ++position) {
    const std::optional<std::int64_t>& count = countsAt[position];
    // Thing and quantity are dropped together, so the two results stay aligned: quantities {2, 0,
    // 1} for three things keep the first and third with {2, 1}. If every position is dropped, the
    // result is a pair of empty lists, not none.
    if (!count || *count <= 0 || !thingsAt[position]) continue;
    found.first.push_back(*thingsAt[position]);
    found.second.push_back(*count);
  }
  return found;
}

} // namespace

std::optional<std::vector<std::int64_t>>
VLStartingEquipmentOption::getFreeEquipmentQtyAt(std::int64_t index) const {
  // The item and quantity queries use the same filter, so position n in one answers to position n
  // in the other.
  const auto found = countedAt(freeEquipment, relatedCount, index);
  if (!found) return std::nullopt;
  return found->second;
}

std::optional<std::vector<std::int64_t>>
VLStartingEquipmentOption::getCurrencyQtyAt(std::int64_t index) const {
  const auto found = countedAt(relatedCurrency, relatedCount, index);
  if (!found) return std::nullopt;
  return found->second;
}

std::optional<std::vector<DnDCurrency>> VLStartingEquipmentOption::getCurrencyAt(std::int64_t index) const {
  const auto found = countedAt(relatedCurrency, relatedCount, index);
  if (!found) return std::nullopt;
  return found->first;
}

std::optional<std::vector<DnDEquipment>>
VLStartingEquipmentOption::getFreeEquipmentAt(std::int64_t index) const {
  const auto found = countedAt(freeEquipment, relatedCount, index);
  if (!found) return std::nullopt;
  return found->first;
}

std::optional<std::int64_t>
VLStartingEquipmentOption::getEquipmentQtyToSelectFromAt(std::int64_t index) const {
  if (!hasEquipmentSelectionAt(index)) return std::nullopt;
  // The check above has established that the index is inside both lists and that this inner list
  // is not empty, which front() relies on.
  return (*numSelectEquipment)[static_cast<std::size_t>(index)].front();
}

std::optional<std::vector<DnDEquipment>>
VLStartingEquipmentOption::getEquipmentToSelectFromAt(std::int64_t index) const {
  if (!hasEquipmentSelectionAt(index)) return std::nullopt;
  return (*selectEquipment)[static_cast<std::size_t>(index)];
}

namespace {

// Both pick lists are present; logs why they cannot be read together.
bool pickListsLineUp(const std::vector<std::vector<DnDEquipment>>& items,
                     const std::vector<std::vector<std::int64_t>>& numbers) {
  if (items.empty()) {
    log("selection equipment array is empty");
    return false;
  }
  if (items.size() != numbers.size()) {
    log("dont match array size");
    return false;
  }
  return true;
}

} // namespace

bool VLStartingEquipmentOption::hasEquipmentSelectionAt(std::int64_t index) const {
  // Absent lists are logged here, while hasEquipmentSelection() treats them as a plain no.
  if (!selectEquipment || !numSelectEquipment) {
    log("selection equipment array is nil");
    return false;
  }
  if (!pickListsLineUp(*selectEquipment, *numSelectEquipment)) return false;
  // The lists have equal length by now, so this one test covers numSelectEquipment too.
  if (!isInside(*selectEquipment, index)) return false;
  const std::vector<std::int64_t>& numbers = (*numSelectEquipment)[static_cast<std::size_t>(index)];
  // The emptiness test must come before front(). Weapon groups are not consulted, so an
  // alternative that has a group but no items is no selection here.
  return !(*selectEquipment)[static_cast<std::size_t>(index)].empty() && !numbers.empty() &&
         numbers.front() >= 1;
}

bool VLStartingEquipmentOption::hasEquipmentSelection() const {
  if (!selectEquipment || !numSelectEquipment) return false;
  if (!pickListsLineUp(*selectEquipment, *numSelectEquipment)) return false;
  for (std::size_t index = 0; index < selectEquipment->size(); ++index) {
    if (hasEquipmentSelectionAt(static_cast<std::int64_t>(index))) return true;
  }
  // Reached when the lists line up but no alternative has both items and a number of at least 1.
  // Building the text runs selections(), which may log lines of its own first.
  log("error in hasEquipmentSelection, " + readable());
  return false;
}

} // namespace quorin
