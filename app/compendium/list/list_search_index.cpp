#include "app/compendium/list/list_search_index.h"

#include "app/universal/object/search_match.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velmora {

ListSearchIndex::Keys& ListSearchIndex::keysOf(const UVLObjectPtr& object) {
  const auto [found, isNew] = keys_.try_emplace(object.get());
  Keys& keys = found->second;
  if (isNew) {
    const std::string name = object->name();
    keys.object = object;
    keys.name = searchKey(name);
    keys.sortName = platform::foundation::nfc(name);
    keys.kind = kindKey(*object);
  }
  return keys;
}

const std::string& ListSearchIndex::kindKey(const UVLObject& object) {
  const auto [found, isNew] = kindKeys_.try_emplace(static_cast<std::size_t>(object.type.value()));
  if (isNew) found->second = searchKey(object.type.proper());
  return found->second;
}

void ListSearchIndex::prepare(const UVLObjectList& pool) {
  keys_.reserve(keys_.size() + pool.size());
  for (const UVLObjectPtr& object : pool) {
    if (object == nullptr) continue;
    Keys& keys = keysOf(object);
    if (!keys.subtitle) keys.subtitle = searchKey(object->subtitle());
  }
  rankNames();
}

void ListSearchIndex::rankNames() {
  std::vector<Keys*> byName;
  byName.reserve(keys_.size());
  for (auto& [object, keys] : keys_)
    byName.push_back(&keys);
  std::ranges::sort(byName,
                    [](const Keys* left, const Keys* right) { return left->sortName < right->sortName; });
  std::uint32_t rank = 0;
  for (std::size_t index = 0; index < byName.size(); ++index) {
    if (index > 0 && byName[index]->sortName != byName[index - 1]->sortName) ++rank;
    byName[index]->nameRank = rank;
  }
}

std::optional<ListSearchIndex::Tier> ListSearchIndex::tierOf(const std::string& wanted, Keys& keys) {
  if (keys.name.find(wanted) != std::string::npos) return Tier::name;
  if (!keys.subtitle) keys.subtitle = searchKey(keys.object->subtitle());
  if (keys.subtitle->find(wanted) != std::string::npos) return Tier::subtitle;
  if (keys.kind.find(wanted) != std::string::npos) return Tier::kind;
  return std::nullopt;
}

void ListSearchIndex::order(std::vector<Match>& matches, bool ranked) {
  // Equal names keep their pool order either way: the sorts are stable and equal names share a rank.
  if (!ranked) {
    std::ranges::stable_sort(
        matches, [](const Match& left, const Match& right) { return *left.sortName < *right.sortName; });
    return;
  }
  const auto byRank = [](const Match& left, const Match& right) { return left.nameRank < right.nameRank; };
  // The pool mostly comes in name order already: then there is nothing to sort.
  if (!std::ranges::is_sorted(matches, byRank)) std::ranges::stable_sort(matches, byRank);
}

UVLObjectList ListSearchIndex::search(std::string_view term, const UVLObjectList& pool) {
  const std::string wanted = searchKey(term);
  // The pool is known by where its elements are; the list resets the index whenever it loads anew.
  const UVLObjectPtr* poolStart = pool.data();
  const bool narrows = poolStart == lastPool_ && pool.size() == lastPoolSize_ && !lastWanted_.empty() &&
                       wanted.find(lastWanted_) != std::string::npos;
  std::vector<std::size_t> candidates;
  if (narrows) {
    candidates = std::move(lastMatches_);
  } else {
    candidates.resize(pool.size());
    std::iota(candidates.begin(), candidates.end(), std::size_t{0});
  }
  // One list per tier, each in pool order: ordering each alone and putting them one after the other
  // gives the stable order by tier, then name.
  std::array<std::vector<Match>, kTiers> tiers;
  bool ranked = true;
  lastMatches_.clear();
  if (!wanted.empty()) {
    for (const std::size_t position : candidates) {
      const UVLObjectPtr& object = pool[position];
      if (object == nullptr) continue;
      Keys& keys = keysOf(object);
      if (const std::optional<Tier> found = tierOf(wanted, keys)) {
        tiers[static_cast<std::size_t>(*found)].push_back({&keys.sortName, keys.nameRank, position});
        ranked = ranked && keys.nameRank != kUnranked;
        // The candidates walk the pool in its order, so the next narrowing search does too.
        lastMatches_.push_back(position);
      }
    }
  }
  lastPool_ = poolStart;
  lastPoolSize_ = pool.size();
  lastWanted_ = wanted;
  UVLObjectList found;
  found.reserve(lastMatches_.size());
  for (std::vector<Match>& tier : tiers) {
    order(tier, ranked);
    for (const Match& match : tier)
      found.push_back(pool[match.position]);
  }
  return found;
}

void ListSearchIndex::reset() {
  keys_.clear();
  forgetMatches();
}

void ListSearchIndex::forgetMatches() {
  lastPool_ = nullptr;
  lastPoolSize_ = 0;
  lastWanted_.clear();
  lastMatches_.clear();
}

} // namespace velmora
