/*
 * Builds monster lists from the built-in cases and the stored entities, finds monsters in them by
 * name and fetches a monster's picture. The functions that fetch for themselves repair old stored
 * monsters first, while those that are handed entities or a finished list use them as they are.
 * The asynchronous functions copy their arguments into a main queue job, so the caller's vectors
 * may go away before it runs. Two matching rules exist side by side: findMonster and getMonsters
 * trim names, monstersNamed doesn't.
 */
#include "app/universal/monsters/monster_lists.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

// Gives a key that can be compared with plain ==, since the Unicode form is normalised too: "
// wOLF\n" becomes "wolf".
std::string normalised(std::string_view name) {
  return foundation::nfc(foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(name)));
}

UVLMonsterList unsortedMonstersWith(const std::vector<CustomPMonster*>& customMonsters) {
  UVLMonsterList monsters;
  monsters.reserve(quorin::DnDMonster::allCases().size() + customMonsters.size());
  // Built-in monsters must come first, because the stable sort keeps this order for equal names
  // and the lookups take the first match.
  for (quorin::DnDMonster monster : quorin::DnDMonster::allCases())
    monsters.push_back(std::make_shared<UVLMonster>(UVLMonster{false, monster, nullptr}));
  for (CustomPMonster* monster : customMonsters)
    monsters.push_back(std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, monster}));
  return monsters;
}

// Both ways of sorting use this one key, so the plain list and the one that keeps its names agree
// in order.
std::string monsterListsNameOf(const std::shared_ptr<UVLMonster>& monster) {
  return monster->name();
}

UVLMonsterList monstersWith(const std::vector<CustomPMonster*>& customMonsters) {
  UVLMonsterList monsters = unsortedMonstersWith(customMonsters);
  stableSortByName(monsters, monsterListsNameOf);
  return monsters;
}

std::optional<foundation::Data> monsterListsPictureDataOf(const UVLMonster& monster) {
  if (monster.isCustom) {
    const CustomPMonster* stored = monster.customMonster;
    // An entity that is missing, deleted or without a picture ends here, before its picture data
    // is read.
    if (!stored || stored->isDeleted() || !stored->picture()) return std::nullopt;
    return stored->picture()->pictureData();
  }
  if (!monster.monster) return std::nullopt;
  // A built-in monster has no entity to hang a picture on, so its picture is found by the
  // monster's name.
  const Picture* picture = fetchPicture(monster.name());
  return picture ? picture->pictureData() : std::nullopt;
}

} // namespace

UVLMonsterList allMonsters() {
  // Must run before the fetch: it gives old monsters their missing size and alignment records, so
  // that reading the finished list writes nothing.
  repairOldStoredMonsters();
  return monstersWith(getCustomMonsters());
}

NameSortedList<std::shared_ptr<UVLMonster>> allMonstersKeepingNames() {
  repairOldStoredMonsters();
  return allMonstersKeepingNames(getCustomMonsters());
}

NameSortedList<std::shared_ptr<UVLMonster>>
allMonstersKeepingNames(const std::vector<CustomPMonster*>& stored) {
  // Doesn't repair anything; the caller must have done that before fetching the entities it passes
  // in.
  return sortedByNameKeepingNames(unsortedMonstersWith(stored), monsterListsNameOf);
}

void allMonsters(const std::vector<CustomPMonster*>& customMonsters,
                 std::function<void(const UVLMonsterList&)> completion) {
  // Only the pointers are copied. Names are read and sorted when the job runs, so a rename made in
  // between shows in the result.
  platform::services::MainQueue::main().async(
      [customMonsters, completion = std::move(completion)] { completion(monstersWith(customMonsters)); });
}

void findMonster(const std::string& named, const UVLMonsterList& in,
                 std::function<void(std::shared_ptr<UVLMonster>)> completion) {
  platform::services::MainQueue::main().async([named, in, completion = std::move(completion)] {
    const std::string wanted = normalised(named);
    const auto found =
        std::ranges::find_if(in, [&](const auto& monster) { return normalised(monster->name()) == wanted; });
    // The completion runs on a miss as well, with null. In a list from allMonsters a tie goes to
    // the built-in monster, which comes first.
    completion(found == in.end() ? nullptr : *found);
  });
}

void getMonsters(const std::vector<std::string>& named, const UVLMonsterList& from,
                 std::function<void(const UVLMonsterList&)> completion) {
  platform::services::MainQueue::main().async([named, from, completion = std::move(completion)] {
    std::vector<std::string> wanted;
    for (const std::string& name : named)
      wanted.push_back(normalised(name));
    UVLMonsterList found;
    // Walking the list and not the names keeps list order and adds a monster once even if several
    // names match it. Two monsters of the same name are both added.
    for (const auto& monster : from)
      if (std::ranges::find(wanted, normalised(monster->name())) != wanted.end()) found.push_back(monster);
    completion(found);
  });
}

UVLMonsterList monstersNamed(const std::vector<std::string>& names) {
  // Returns before allMonsters, so an empty request causes neither a repair nor a fetch.
  if (names.empty()) return {};
  const UVLMonsterList all = allMonsters();
  // Runs parallel to all: the key at index i belongs to the monster at index i. Making the keys
  // once spares normalising the whole list again for each name.
  std::vector<std::string> lowered;
  lowered.reserve(all.size());
  for (const auto& monster : all)
    lowered.push_back(foundation::nfc(foundation::lowercased(monster->name())));
  UVLMonsterList named;
  named.reserve(names.size());
  for (const std::string& name : names) {
    const auto match = std::ranges::find(lowered, foundation::nfc(foundation::lowercased(name)));
    // A miss adds null instead of being skipped, so the result has one entry per name and index i
    // answers names[i].
    named.push_back(match != lowered.end() ? all[static_cast<std::size_t>(match - lowered.begin())]
                                           : nullptr);
  }
  return named;
}

std::optional<UVLMonsterList> getMonstersWithNames(const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  UVLMonsterList found = monstersNamed(names);
  std::erase(found, nullptr);
  // A repeated name keeps its own entry, so the difference in size is exactly the number of
  // misses. "WOLF", "aboleth", " wolf", "wolf" finds three, as the blank isn't trimmed, and logs
  // "4 vs 3".
  if (found.size() < names.size())
    foundation::log("getMonstersWithNames mismatch : " + std::to_string(names.size()) + " vs " +
                    std::to_string(found.size()));
  return found;
}

void loadPicture(const std::shared_ptr<UVLMonster>& monster,
                 const std::function<void(const std::optional<platform::graphics::Image>&,
                                          const std::shared_ptr<UVLMonster>&)>& completion) {
  // Runs the completion before returning, unlike the queue-based functions here. A null monster is
  // accepted: it has no data and is handed on as null.
  const auto data = monster ? monsterListsPictureDataOf(*monster) : std::nullopt;
  completion(quorin::Quorin::actions{}.getImageFrom(data), monster);
}

} // namespace velmora
