/*
 * Holds one read of the tags for reuse and drops it when a change stamp shows that their kind has
 * changed. Live instances form a stack through `innermost` and `enclosing_`. `inStep` must have
 * returned true, or `keep` have run, before `all`, `matching`, `knows` or `add`, which use
 * `known_` unchecked.
 */
#include "app/universal/tags/kept_tags.h"

#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "platform/store/managed_object_model.h"

#include <algorithm>

namespace velmora {

namespace {

KeptTags* innermost = nullptr;

} // namespace

KeptTags::KeptTags() : enclosing_(innermost) {
  innermost = this;
}

KeptTags::~KeptTags() {
  // Right only when instances end in the reverse order of their creation, as scoped locals do.
  innermost = enclosing_;
}

KeptTags* KeptTags::current() {
  return innermost;
}

// Stamps are never reused, not even by another store's context: a store put in place shows as a
// change.
std::uint64_t KeptTags::stampNow() {
  const platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity* entity = context.model().entityNamed(QuorinObject::entityName());
  return entity != nullptr ? context.changeStamp(*entity) : context.changeStamp();
}

bool KeptTags::inStep() {
  // During own work the stamps are not compared, since the owner's writes move them.
  if (known_ && ownWork_ == 0 && stampNow() != inStepAt_) known_.reset();
  return known_.has_value();
}

// The two lists run in parallel: `keys[i]` belongs to `tags[i]`, so they need the same length.
void KeptTags::keep(const std::vector<UVLTag>& tags, const std::vector<std::string>& keys) {
  Known& known = known_.emplace();
  known.entries.reserve(tags.size());
  for (std::size_t at = 0; at < tags.size(); ++at) {
    known.entries.push_back({tags[at], keys[at]});
    known.byKey[keys[at]].push_back(at);
  }
  known.sorted = tags;
  inStepAt_ = stampNow();
}

const std::vector<UVLTag>& KeptTags::all() {
  if (!known_->sorted) {
    std::vector<UVLTag> tags;
    tags.reserve(known_->entries.size());
    for (const Entry& entry : known_->entries)
      tags.push_back(entry.tag);
    stableSortByName(tags, [](const UVLTag& tag) { return tag.name(); });
    known_->sorted = std::move(tags);
  }
  return *known_->sorted;
}

std::vector<UVLTag> KeptTags::matching(const std::unordered_set<std::string>& keys) const {
  std::vector<std::size_t> positions;
  for (const std::string& key : keys)
    if (const auto found = known_->byKey.find(key); found != known_->byKey.end())
      positions.insert(positions.end(), found->second.begin(), found->second.end());
  // The key set has no fixed order. Ascending positions restore the order of `entries`, so the
  // stable sort below leaves tags of equal name as `all` does.
  std::ranges::sort(positions);
  std::vector<UVLTag> tags;
  tags.reserve(positions.size());
  for (const std::size_t at : positions)
    tags.push_back(known_->entries[at].tag);
  // Tags added since the read stand after it, out of order.
  stableSortByName(tags, [](const UVLTag& tag) { return tag.name(); });
  return tags;
}

bool KeptTags::knows(const std::string& key) const {
  return known_->byKey.contains(key);
}

void KeptTags::add(const UVLTag& tag, const std::string& key) {
  // Taken before the push, so the size is the index the new entry is about to get.
  known_->byKey[key].push_back(known_->entries.size());
  known_->entries.push_back({tag, key});
  known_->sorted.reset();
}

KeptTags::OwnWork::OwnWork(KeptTags& kept) : kept_(kept) {
  // What changed since the owner's last work was someone else's.
  kept_.inStep();
  // Raised after the check, because a count above 0 turns the comparison off.
  ++kept_.ownWork_;
}

KeptTags::OwnWork::~OwnWork() {
  // With two nested spans the count goes 2, 1, 0, and only the last step takes a new stamp,
  // accepting the changes made meanwhile.
  if (--kept_.ownWork_ == 0 && kept_.known_) kept_.inStepAt_ = stampNow();
}

} // namespace velmora
