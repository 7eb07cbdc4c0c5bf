/*
 * Scores each object against the term, then orders the matches with two stable sorts and returns
 * just the objects.
 */
#include "app/universal/object/ranked_search.h"

#include "app/store/name_order.h"
#include "app/universal/object/search_match.h"
#include "app/universal/object/uvl_object.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

UVLObjectList rankedSearch(std::string_view term, const UVLObjectList& pool) {
  std::vector<std::pair<UVLObjectPtr, double>> matches;
  for (const UVLObjectPtr& object : pool) {
    if (object == nullptr) continue;
    const SearchMatch match = searchMatch(term, *object);
    if (match.matched) matches.emplace_back(object, match.score);
  }
  // The less important key is sorted first: the stable sort by descending score then leaves equal
  // scores in name order. Swapping the two sorts would let names override scores.
  stableSortByName(matches, [](const auto& match) { return match.first->name(); });
  std::ranges::stable_sort(matches, std::ranges::greater{}, &std::pair<UVLObjectPtr, double>::second);
  UVLObjectList found;
  found.reserve(matches.size());
  for (auto& match : matches)
    found.push_back(std::move(match.first));
  return found;
}

} // namespace velmora
