/*
 * Merges the built-in tags with the stored ones into one name-ordered list and answers look-ups
 * from it. Where tags are kept for the work under way, the look-ups and the storing of missing
 * tags go through that kept set, which is refilled when out of step; elsewhere the store is read
 * again. Look-ups compare trimmed, lower-cased keys, while equality and hashing also ignore
 * apostrophes. Storing missing tags checks each key against the known ones, inserts the rest and
 * saves them together.
 */
#include "app/universal/tags/uvl_tag.h"

#include "app/store/core_data_stack.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/kept_tags.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

using quorin::MatchRule;
using quorin::preparedForMatch;

// Lower-cased and trimmed; apostrophes count.
std::string tagMatchingName(std::string_view name) {
  // The key for look-ups and for deciding whether a tag is missing. It is stricter than
  // `normalizedName`: "Giants Bane" and "Giant's Bane" are equal tags but have different keys
  // here.
  return preparedForMatch(name, MatchRule::trimmed);
}

// Built-in tags go in first and the sort is stable, so on equal names the built-in tag stays ahead
// of the stored one.
std::vector<UVLTag> tagsWith(const std::vector<QuorinObject*>& customTags) {
  std::vector<UVLTag> tags = makeTags(quorin::DnDTags::allCases());
  for (QuorinObject* customTag : customTags)
    tags.push_back(UVLTag{true, std::nullopt, customTag});
  stableSortByName(tags, [](const UVLTag& tag) { return tag.name(); });
  return tags;
}

std::unordered_set<std::string> matchingNames(const std::vector<std::string>& names) {
  std::unordered_set<std::string> keys;
  for (const std::string& name : names)
    keys.insert(tagMatchingName(name));
  return keys;
}

/// The tags kept for the work under way, read now when they are not kept or out of step; none
/// outside such work.
KeptTags* keptTags() {
  KeptTags* kept = KeptTags::current();
  if (kept == nullptr || kept->inStep()) return kept;
  const std::vector<UVLTag> tags = tagsWith(getCustomTags());
  // Built in the same order as `tags`, so the key at a position belongs to the tag at that
  // position.
  std::vector<std::string> keys;
  keys.reserve(tags.size());
  for (const UVLTag& tag : tags)
    keys.push_back(tagMatchingName(tag.name()));
  kept->keep(tags, keys);
  return kept;
}

} // namespace

std::string UVLTag::name() const {
  if (isCustom) {
    // The pointer may outlive its record, so it goes through `liveEntity` before the name is read.
    const QuorinObject* stored = liveEntity(customTag);
    return stored == nullptr ? "error - custom tag" : stored->name().value_or("error - custom tag");
  }
  return tag ? tag->proper() : "error - standard tag";
}

std::string UVLTag::normalizedName() const {
  return preparedForMatch(name(), MatchRule::loose);
}

bool operator==(const UVLTag& lhs, const UVLTag& rhs) {
  return lhs.normalizedName() == rhs.normalizedName();
}

bool operator<(const UVLTag& lhs, const UVLTag& rhs) {
  return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
}

std::vector<UVLTag> makeTags(const std::vector<quorin::DnDTags>& tags) {
  std::vector<UVLTag> result;
  result.reserve(tags.size());
  for (const quorin::DnDTags tag : tags)
    result.push_back(UVLTag{false, tag, nullptr});
  return result;
}

std::vector<UVLTag> allTags() {
  if (KeptTags* kept = keptTags()) return kept->all();
  return tagsWith(getCustomTags());
}

// The entity pointers are copied now but their names are read on the later turn, so a rename in
// between shows up and a record deleted in between gets the fallback name.
void deliverAllTags(const std::vector<QuorinObject*>& customTags,
                    std::function<void(const std::vector<UVLTag>&)> completion) {
  platform::services::MainQueue::main().async(
      [customTags, completion = std::move(completion)] { completion(tagsWith(customTags)); });
}

void getCustomTags(std::function<void(const std::vector<UVLTag>&)> completion) {
  // The fetch happens during this call and only the merging waits, so a tag stored before delivery
  // is not in the list.
  deliverAllTags(getCustomTags(), std::move(completion));
}

std::vector<UVLTag> getTagsFrom(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  const std::unordered_set<std::string> wanted = matchingNames(names);
  if (KeptTags* kept = keptTags()) return kept->matching(wanted);
  std::vector<UVLTag> known = allTags();
  std::vector<UVLTag> taken;
  for (UVLTag& tag : known) {
    // Walking the known tags rather than the names gives display-name order and takes a tag once
    // however often its name is repeated; one name can still take both a built-in and a stored
    // tag.
    if (wanted.contains(tagMatchingName(tag.name()))) taken.push_back(std::move(tag));
  }
  return taken;
}

std::vector<UVLTag> tagsFrom(const std::optional<std::string>& text) {
  return getTagsFrom(quorin::nonBlankComponents(text.value_or(""), tagSeparator));
}

void createMissingCustomTags(const std::vector<std::string>& names) {
  if (names.empty()) return;
  KeptTags* kept = keptTags();
  std::unordered_set<std::string> known;
  // Filled only when no tags are kept; otherwise `kept` answers the same question.
  if (kept == nullptr)
    for (const UVLTag& tag : allTags())
      known.insert(tagMatchingName(tag.name()));

  bool inserted = false;
  auto& context = CoreDataStack::persistentContainer().viewContext();
  for (const std::string& name : names) {
    // Storing marks the name known, so a repeat in the same call is not stored twice.
    const std::string key = tagMatchingName(name);
    // For "Fen", " fen", "Moor" the keys are "fen", "fen", "moor", so the second name is skipped
    // and two records are made. The first spelling is the one stored.
    if (kept ? kept->knows(key) : !known.insert(key).second) continue;
    auto* customTag = context.insert<QuorinObject>();
    // Texts on a new record: nothing to refuse.
    platform::foundation::checkSucceeded(customTag->setName(name), "a new tag's name");
    platform::foundation::checkSucceeded(customTag->setType("tag"), "a new tag's kind");
    if (kept) kept->add(UVLTag{true, std::nullopt, customTag}, key);
    inserted = true;
  }
  // Leaving before the edit is opened means that a call with only known names does not save
  // changes pending elsewhere.
  if (!inserted) return;
  // Inside an open edit (a write storing these tags) the tags are saved with it.
  StoreEdit edit("storing new tags");
  if (!edit.commit()) platform::foundation::log("The new tags are kept for the next save.");
}

} // namespace velmora

std::size_t std::hash<velmora::UVLTag>::operator()(const velmora::UVLTag& tag) const noexcept {
  // Hashes the same text that equality compares, so equal tags hash alike. The name is read live:
  // renaming a stored tag while it sits in a hashed set leaves it in the wrong bucket.
  return std::hash<std::string>{}(tag.normalizedName());
}
