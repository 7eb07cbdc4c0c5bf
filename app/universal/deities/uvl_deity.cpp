/*
 * Gives built-in and stored deities one set of readers, and gathers, filters and finds them by
 * name. Each reader branches on `isCustom` and passes the stored pointer through `liveEntity`
 * before using it, so a null or deleted entity ends in a fallback value. Lists merge a store fetch
 * with the built-in cases. The functions that take a completion hand their work to the main queue,
 * and a look-up by name chains three such turns.
 */
#include "app/universal/deities/uvl_deity.h"

#include "app/store/fetches/sorted_fetch.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/services/main_queue.h"

#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

using quorin::MatchRule;
using quorin::preparedForMatch;

// Built-in deities are added first and the sort is stable, so a stored "Zeus" lands directly
// behind the built-in "Zeus". `getDeity` stops at the first match and therefore finds the built-in
// one.
std::vector<UVLDeity> deitiesWith(const std::vector<CustomPDeity*>& customDeities) {
  std::vector<UVLDeity> deities;
  deities.reserve(quorin::DnDDeity::allCases().size() + customDeities.size());
  for (const quorin::DnDDeity deity : quorin::DnDDeity::allCases())
    deities.push_back(UVLDeity{false, deity, nullptr});
  for (CustomPDeity* customDeity : customDeities)
    deities.push_back(UVLDeity{true, std::nullopt, customDeity});
  stableSortByName(deities, [](const UVLDeity& deity) { return deity.name(); });
  return deities;
}

// Both sides of a name comparison must pass through here: " ZEUS " and "Zeus" both become "zeus".
std::string deityMatchingName(std::string_view name) {
  return preparedForMatch(name, MatchRule::trimmed);
}

// What the deity rules, or nothing when the source is missing.
std::vector<std::string> godOfEntries(const UVLDeity& deity) {
  if (deity.isCustom) {
    const CustomPDeity* stored = liveEntity(deity.customDeity);
    if (stored == nullptr) return {};
    // Blank parts are dropped, so a text of blanks alone gives no entries and the title gets no "
    // of ".
    return quorin::nonBlankComponents(stored->godOf().value_or(""), tagSeparator);
  }
  return deity.deity ? deity.deity->godOf() : std::vector<std::string>{};
}

} // namespace

std::string UVLDeity::name() const {
  if (isCustom) {
    const CustomPDeity* stored = liveEntity(customDeity);
    return stored == nullptr ? "error - custom deity" : stored->name().value_or("error - custom deity");
  }
  return deity ? deity->proper() : "error - standard deity";
}

std::string UVLDeity::godOfDescription() const {
  const CustomPDeity* stored = liveEntity(customDeity);
  // Both flags are false without a source, which leaves the plain title "god".
  const bool isGoddess = isCustom ? stored != nullptr && stored->isGoddess() : deity && deity->isGoddess();
  const bool isRuler = isCustom ? stored != nullptr && stored->isRuler() : deity && deity->isRuler();
  std::string description = isGoddess ? "goddess" : "god";
  const std::vector<std::string> entries = godOfEntries(*this);
  // The entries "rivers" and "rain" of a goddess give "goddess of rivers and rain"; the ruler's
  // ending must stay last.
  if (!entries.empty()) description += " of " + quorin::listedWithAnd(entries);
  if (isRuler) description += ", ruler of the gods";
  return description;
}

std::optional<quorin::DnDAlignment> UVLDeity::alignment() const {
  if (isCustom) {
    const CustomPDeity* stored = liveEntity(customDeity);
    if (stored == nullptr) return std::nullopt;
    // A text that names no alignment gives none, just as a missing entity does.
    return quorin::DnDAlignment::actions{}.getAlignmentFrom(stored->alignment());
  }
  if (!deity) return std::nullopt;
  return deity->alignment();
}

std::string UVLDeity::pantheon() const {
  if (isCustom) {
    const CustomPDeity* stored = liveEntity(customDeity);
    return stored == nullptr ? "" : stored->pantheon().value_or("");
  }
  return deity ? deity->pantheon() : "";
}

std::vector<UVLTag> UVLDeity::tags() const {
  if (isCustom) {
    const CustomPDeity* stored = liveEntity(customDeity);
    if (stored == nullptr) return {};
    std::vector<UVLTag> tags = tagsFrom(stored->tags());
    // The kind tag is added on every read and doesn't depend on the stored tag text.
    tags.push_back(UVLTag{false, quorin::DnDTags::typeDeity, nullptr});
    return tags;
  }
  if (!deity) return {};
  std::vector<UVLTag> tags = makeTags(deity->tags());
  tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, quorin::DnDTags::typeDeity, nullptr});
  return tags;
}

// May be stricter than the hash but never looser: names equal here must also hash alike.
bool operator==(const UVLDeity& lhs, const UVLDeity& rhs) {
  return preparedForMatch(lhs.name(), MatchRule::caseInsensitive) ==
         preparedForMatch(rhs.name(), MatchRule::caseInsensitive);
}

bool operator<(const UVLDeity& lhs, const UVLDeity& rhs) {
  return platform::foundation::nfcCompare(lhs.name(), rhs.name()) < 0;
}

std::vector<UVLDeity> allDeities() {
  return deitiesWith(getCustomDeities());
}

std::vector<CustomPDeity*> getCustomDeities() {
  return fetchSortedByName<CustomPDeity>(std::nullopt, NameOrder::ascending, "error in getCustomDeities()");
}

void getCustomDeities(std::function<void(const std::vector<UVLDeity>&)> completion) {
  // The fetch runs in the capture list, during the call itself; merging and sorting wait for the
  // later turn. Names are read then, so an entity deleted in between appears under its error name.
  platform::services::MainQueue::main().async(
      [customDeities = getCustomDeities(), completion = std::move(completion)] {
        completion(deitiesWith(customDeities));
      });
}

void getDeities(const std::vector<UVLDeity>& deities, const std::vector<std::string>& names,
                std::function<void(const std::vector<UVLDeity>&)> completion) {
  // The lists are captured by value because the caller's own may be gone when the task runs.
  platform::services::MainQueue::main().async([deities, names, completion = std::move(completion)] {
    std::unordered_set<std::string> wanted;
    for (const std::string& name : names)
      wanted.insert(deityMatchingName(name));
    std::vector<UVLDeity> kept;
    // Walking the deities, not the wanted names, keeps the given order and stops a repeated name
    // from adding a deity twice.
    for (const UVLDeity& deity : deities) {
      if (wanted.contains(deityMatchingName(deity.name()))) kept.push_back(deity);
    }
    completion(kept);
  });
}

void getDeity(const std::string& name, std::function<void(const UVLObjectPtr&)> completion) {
  // Only a truly empty name takes this one-turn way out; a name of blanks goes through the whole
  // search and its three turns.
  if (name.empty()) {
    deliverDeityObject(std::nullopt, std::move(completion));
    return;
  }
  // The lambdas are mutable because each moves the completion on to the next turn, so each can run
  // only once.
  getCustomDeities([name, completion = std::move(completion)](const std::vector<UVLDeity>& deities) mutable {
    platform::services::MainQueue::main().async(
        [name, deities, completion = std::move(completion)]() mutable {
          const std::string wanted = deityMatchingName(name);
          std::optional<UVLDeity> found;
          for (const UVLDeity& deity : deities) {
            if (deityMatchingName(deity.name()) == wanted) {
              found = deity;
              break;
            }
          }
          deliverDeityObject(found, std::move(completion));
        });
  });
}

void deliverDeityObject(const std::optional<UVLDeity>& deity,
                        std::function<void(const UVLObjectPtr&)> completion) {
  // The content object is made in the later turn, from the captured copy of the deity.
  platform::services::MainQueue::main().async(
      [deity, completion = std::move(completion)] { completion(deity ? deity->asObject() : nullptr); });
}

} // namespace velmora

// Folds case and surrounding blanks, more than `==` ignores. Equal deities thus share a hash,
// while "Zeus " and "Zeus" share one without being equal.
std::size_t std::hash<velmora::UVLDeity>::operator()(const velmora::UVLDeity& deity) const noexcept {
  return std::hash<std::string>{}(quorin::preparedForMatch(deity.name(), quorin::MatchRule::trimmed));
}
