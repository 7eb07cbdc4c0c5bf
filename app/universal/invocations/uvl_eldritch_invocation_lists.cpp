// Lists of eldritch invocations and their look-up by name.

#include "app/universal/invocations/uvl_eldritch_invocation.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "framework/support/match_rule.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velmora {

using Invocations = std::vector<UVLEldritchInvocation>;

namespace {

// Applied to the wanted names and to the listed ones alike; both sides must be prepared by the
// same rule to match.
std::string nameKey(std::string_view name) {
  return quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
}

// Every built-in case in declaration order, then the stored ones in fetch order, sorted stably by
// name.
Invocations sortedInvocations(const std::vector<CustomPEldritchInvocation*>& stored) {
  Invocations invocations;
  for (const quorin::DnDEldritchInvocations invocation : quorin::DnDEldritchInvocations::allCases())
    invocations.push_back(UVLEldritchInvocation{false, invocation, nullptr});
  for (CustomPEldritchInvocation* invocation : stored)
    invocations.push_back(UVLEldritchInvocation{true, std::nullopt, invocation});
  stableSortByName(invocations, [](const UVLEldritchInvocation& invocation) { return invocation.name(); });
  return invocations;
}

} // namespace

Invocations allEldritchInvocations() {
  return sortedInvocations(getCustomEldritchInvocations());
}

void getCustomEldritchInvocations(std::function<void(Invocations)> completion) {
  // The capture fetches right away, on the caller's turn, while reading names and sorting wait for
  // the queue. A name changed in between is therefore seen, but an invocation stored in between is
  // not in the list.
  platform::services::MainQueue::main().async(
      [stored = getCustomEldritchInvocations(), completion = std::move(completion)] {
        completion(sortedInvocations(stored));
      });
}

void selectEldritchInvocations(const std::vector<std::string>& names, const Invocations& invocations,
                               std::function<void(Invocations)> completion) {
  // The names and the list are captured by copy, as the caller's own may be gone when the task
  // runs.
  platform::services::MainQueue::main().async([names, invocations, completion = std::move(completion)] {
    std::unordered_set<std::string> wanted;
    for (const std::string& name : names)
      wanted.insert(nameKey(name));
    Invocations selected;
    // Walking the list instead of the names gives list order, and asking twice for a name adds
    // nothing: "AGONIZING BLAST\n" and "agonizing blast" collapse to one key.
    if (!wanted.empty())
      for (const UVLEldritchInvocation& invocation : invocations)
        if (wanted.contains(nameKey(invocation.name()))) selected.push_back(invocation);
    // Reached even when nothing was wanted or found, so the caller gets an empty list rather than
    // silence.
    completion(std::move(selected));
  });
}

} // namespace velmora
