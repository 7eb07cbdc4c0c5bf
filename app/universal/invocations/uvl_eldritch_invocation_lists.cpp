// Lists of eldritch invocations and their look-up by name.

#include "app/universal/invocations/uvl_eldritch_invocation.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "platform/foundation/text.h"
#include "platform/ui/main_queue.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velmora {

using Invocations = std::vector<UVLEldritchInvocation>;

namespace {

std::string lowercasedThenTrimmed(std::string_view text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(text));
}

// Every built-in case in declaration order, then the stored ones in fetch order, sorted stably by
// name; each name is read once.
Invocations sortedInvocations(const std::vector<CustomPEldritchInvocation*>& stored) {
  std::vector<std::pair<std::string, UVLEldritchInvocation>> named;
  for (const quorin::DnDEldritchInvocations invocation : quorin::DnDEldritchInvocations::allCases())
    named.emplace_back(std::string(), UVLEldritchInvocation{false, invocation, nullptr});
  for (CustomPEldritchInvocation* invocation : stored)
    named.emplace_back(std::string(), UVLEldritchInvocation{true, std::nullopt, invocation});
  for (auto& [name, invocation] : named)
    name = platform::foundation::nfc(invocation.name());
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
  Invocations invocations;
  invocations.reserve(named.size());
  for (auto& entry : named)
    invocations.push_back(std::move(entry.second));
  return invocations;
}

} // namespace

Invocations allEldritchInvocations() {
  return sortedInvocations(getCustomEldritchInvocations());
}

void getCustomEldritchInvocations(std::function<void(Invocations)> completion) {
  platform::ui::MainQueue::main().async([stored = getCustomEldritchInvocations(),
                                         completion = std::move(completion)] { completion(sortedInvocations(stored)); });
}

void selectEldritchInvocations(const std::vector<std::string>& names, const Invocations& invocations,
                               std::function<void(Invocations)> completion) {
  platform::ui::MainQueue::main().async([names, invocations, completion = std::move(completion)] {
    std::unordered_set<std::string> wanted;
    for (const std::string& name : names)
      wanted.insert(lowercasedThenTrimmed(name));
    Invocations selected;
    if (!wanted.empty())
      for (const UVLEldritchInvocation& invocation : invocations)
        if (wanted.contains(lowercasedThenTrimmed(invocation.name()))) selected.push_back(invocation);
    completion(std::move(selected));
  });
}

} // namespace velmora
