/*
 * Maintains the two lists behind a choice of tags, all of them and the chosen ones, together with
 * the stored records. `addNewTag` and `deleteTag` change the store and both vectors in place and
 * leave each sorted by name, while `rowStates` derives the marked rows from the two lists.
 */
#include "app/universal/tags/tag_choices.h"

#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

// The row states and the duplicate check both compare by this key, so they agree on which names
// are the same.
std::string tagChoicesNameKey(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

} // namespace

void sortByName(std::vector<UVLTag>& tags) {
  stableSortByName(tags, [](const UVLTag& tag) { return tag.name(); });
}

std::vector<UVLTag> removing(const std::vector<UVLTag>& tags, const UVLTag& removed) {
  std::vector<UVLTag> kept;
  std::ranges::copy_if(tags, std::back_inserter(kept),
                       [&removed](const UVLTag& tag) { return !(tag == removed); });
  return kept;
}

// `states[i]` belongs to `all[i]`: with Bog, Fen and Moor in `all` and Moor chosen, the result is
// false, false, true. A chosen tag missing from `all` is ignored, and if several share a key only
// the first is marked.
std::vector<bool> rowStates(const std::vector<UVLTag>& all, const std::vector<UVLTag>& chosen) {
  std::vector<std::string> keys;
  for (const UVLTag& tag : all)
    keys.push_back(tagChoicesNameKey(tag.name()));
  std::vector<bool> states(all.size(), false);
  for (const UVLTag& tag : chosen) {
    const auto found = std::ranges::find(keys, tagChoicesNameKey(tag.name()));
    if (found != keys.end()) states[static_cast<std::size_t>(found - keys.begin())] = true;
  }
  return states;
}

std::optional<UVLTag> addNewTag(const std::optional<std::string>& typed, std::vector<UVLTag>& all,
                                std::vector<UVLTag>& chosen) {
  if (!typed) return std::nullopt;
  // Trimmed before the empty check, so a text of blanks alone adds nothing.
  const std::string name = platform::foundation::trimmingWhitespaceAndNewlines(*typed);
  if (name.empty()) return std::nullopt;
  const std::string key = tagChoicesNameKey(name);
  // Duplicates are looked for in `all`, not in the store, so the caller has to pass the complete
  // list. A refusal here comes before anything is inserted.
  if (std::ranges::any_of(all, [&key](const UVLTag& tag) { return tagChoicesNameKey(tag.name()) == key; }))
    return std::nullopt;
  auto* stored = CoreDataStack::persistentContainer().viewContext().insert<QuorinObject>();
  // Texts on a new record: nothing to refuse.
  platform::foundation::checkSucceeded(stored->setName(name), "a new tag's name");
  platform::foundation::checkSucceeded(stored->setType("tag"), "a new tag's kind");
  CoreDataStack::saveContext();
  const UVLTag tag{true, std::nullopt, stored};
  all.push_back(tag);
  chosen.push_back(tag);
  sortByName(all);
  sortByName(chosen);
  return tag;
}

bool deleteTag(const UVLTag& tag, std::vector<UVLTag>& all, std::vector<UVLTag>& chosen) {
  // Tags that are not custom are refused before either list changes.
  if (!tag.isCustom) return false;
  all = removing(all, tag);
  chosen = removing(chosen, tag);
  sortByName(all);
  sortByName(chosen);
  // When no live record is found, the tag still leaves both lists and the result is true, but
  // nothing is saved.
  if (QuorinObject* stored = liveEntity(tag.customTag)) {
    platform::foundation::checkSucceeded(
        CoreDataStack::persistentContainer().viewContext().deleteObject(stored), "a deleted tag");
    CoreDataStack::saveContext();
  }
  return true;
}

} // namespace velmora
