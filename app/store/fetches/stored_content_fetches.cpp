/*
 * Reads stored home-made content from the view context, mostly by passing an entity, a filter and
 * a sort order to the helpers in sorted_fetch.h. The get functions log a failure and return an
 * empty list, so their callers cannot tell that from an empty store; the tryGet functions return
 * the store's error instead. References to built-in subraces and subclasses share the QuorinObject
 * entity with tags and are told apart by their type text. The startup batch is looked up on disk
 * and does not touch the store.
 */
#include "app/store/fetches/stored_content_fetches.h"

#include "app/store/fetches/fetch_failure.h"
#include "app/store/fetches/sorted_fetch.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"

#include <string>
#include <system_error>
#include <utility>

namespace velmora {

using platform::store::Predicate;

namespace {

// These texts are matched exactly against the type saved in each QuorinObject. Changing one would
// make records already stored under the old text impossible to find here.
const std::string tagType = "tag";
const std::string subraceType = "subrace";
const std::string subclassType = "subclass";
constexpr auto startUpBatchFile = "startUp_batch.quorin";

} // namespace

// Without the type condition the list would also hold the subrace and subclass references, which
// are objects of the same entity.
std::vector<QuorinObject*> getCustomTags() {
  return fetchSortedByName<QuorinObject>(
      Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, tagType),
      NameOrder::ascending, "error in getCustomTags()");
}

std::vector<CustomPBackground*> getCustomBackgrounds() {
  return fetchSortedByName<CustomPBackground>(std::nullopt, NameOrder::descending,
                                              "error in getCustomBackgrounds()");
}

std::vector<CustomPWeapon*> getCustomWeapons() {
  return fetchSortedByName<CustomPWeapon>(std::nullopt, NameOrder::descending, "error in getCustomWeapons()");
}

std::vector<CustomPArmor*> getCustomArmor() {
  return fetchSortedByName<CustomPArmor>(std::nullopt, NameOrder::descending, "error in getCustomArmor()");
}

std::vector<CustomPItem*> getCustomItems() {
  return fetchSortedByName<CustomPItem>(std::nullopt, NameOrder::descending, "error in getCustomItems()");
}

std::vector<CustomPMagicItem*> getCustomMagicItems() {
  return fetchSortedByName<CustomPMagicItem>(std::nullopt, NameOrder::descending,
                                             "error in getCustomMagicItems()");
}

std::vector<CustomPSubclass*> getCustomSubclasses() {
  return fetchSortedByName<CustomPSubclass>(std::nullopt, NameOrder::descending,
                                            "error in getCustomSubclasses()");
}

// Makes the same request as getCustomSubclasses(), so the two agree on content and order and
// differ only in how a failure reaches the caller.
platform::foundation::Expected<std::vector<CustomPSubclass*>> tryGetCustomSubclasses() {
  return tryFetchSortedByName<CustomPSubclass>(std::nullopt, NameOrder::descending);
}

// Both relationships are prefetched with the classes, which spares a separate load for each class
// when a list reads them. A relationship that list code starts to read for every class belongs in
// this set too.
std::vector<CustomPClass*> getCustomClasses() {
  // What a class's subtitle and subclass list read of each.
  return fetchSortedByName<CustomPClass>(
      std::nullopt, NameOrder::descending, "error in getCustomClasses()",
      {CustomPClass::Key::customSubclasses, CustomPClass::Key::stdSubclasses});
}

std::vector<QuorinObject*> getStdSubclassesFrom(const CustomPClass& customClass) {
  // The class is compared as a stored object and not by name, so two home-made classes with the
  // same name keep their references apart. Both conditions must hold: the owner picks the class,
  // the type picks the kind of reference.
  auto predicate =
      Predicate::compare(QuorinObject::Key::cClass, Predicate::Comparison::equal, &customClass) &&
      Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, subclassType);
  return fetchSortedByName<QuorinObject>(std::move(predicate), NameOrder::ascending,
                                         "error getStdSubclassesFrom");
}

std::vector<CustomPRace*> getCustomRaces() {
  // What a race's subtitle reads of each: its home-made subraces.
  return fetchSortedByName<CustomPRace>(std::nullopt, NameOrder::descending, "error in getCustomRaces()",
                                        {CustomPRace::Key::customSubraces});
}

std::vector<CustomPSpell*> getCustomSpells() {
  // What a spell's subtitle reads of each: its casters.
  return fetchSortedByName<CustomPSpell>(std::nullopt, NameOrder::descending, "error in getCustomSpells()",
                                         {CustomPSpell::Key::stdCasters, CustomPSpell::Key::customCasters});
}

std::vector<CustomPEldritchInvocation*> getCustomEldritchInvocations() {
  return fetchSortedByName<CustomPEldritchInvocation>(std::nullopt, NameOrder::ascending,
                                                      "error in getCustomEldritchInvocations()");
}

// No condition on an owning race, so this returns the subraces of all races in one list.
std::vector<CustomPSubrace*> getCustomSubraces() {
  return fetchSortedByName<CustomPSubrace>(std::nullopt, NameOrder::descending,
                                           "error in getCustomSubraces()");
}

platform::foundation::Expected<std::vector<CustomPSubrace*>> tryGetCustomSubraces() {
  return tryFetchSortedByName<CustomPSubrace>(std::nullopt, NameOrder::descending);
}

std::vector<CustomPLanguage*> getCustomLanguages() {
  return fetchSortedByName<CustomPLanguage>(std::nullopt, NameOrder::ascending,
                                            "error in getCustomLanguages()");
}

std::vector<QuorinObject*> getStdSubracesFrom(const CustomPRace& race) {
  // Same pattern as getStdSubclassesFrom(), with cRace as the owner and the subrace type.
  auto predicate = Predicate::compare(QuorinObject::Key::cRace, Predicate::Comparison::equal, &race) &&
                   Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, subraceType);
  return fetchSortedByName<QuorinObject>(std::move(predicate), NameOrder::ascending,
                                         "error getStdSubracesFrom");
}

// Without a condition on cRace, a reference that has no race set is returned as well; a caller
// that groups the result by race must allow for that.
platform::foundation::Expected<std::vector<QuorinObject*>> tryGetStdSubraceReferences() {
  return tryFetchSortedByName<QuorinObject>(
      Predicate::compare(QuorinObject::Key::type, Predicate::Comparison::equal, subraceType),
      NameOrder::ascending);
}

std::vector<CustomPMonster*> getCustomMonsters() {
  // What a monster's subtitle reads of each: its size and alignment records.
  return fetchSortedByName<CustomPMonster>(std::nullopt, NameOrder::ascending, "error getting monsters",
                                           {CustomPMonster::Key::sizes, CustomPMonster::Key::alignments});
}

// The fetch runs inside the queued block and not at the time of the call, so the list shows the
// store as it is on that later turn, including monsters added in between. The completion is moved
// into the block, and whatever it captures must still be valid when the block runs. It must hold a
// function, since calling an empty std::function throws.
void getCustomMonsters(std::function<void(const std::vector<CustomPMonster*>& monsters)> completion) {
  platform::services::MainQueue::main().async(
      [completion = std::move(completion)] { completion(getCustomMonsters()); });
}

std::vector<CustomPSelectionGroup*> getCustomSelectionGroups() {
  return fetchSortedByName<CustomPSelectionGroup>(std::nullopt, NameOrder::ascending,
                                                  "error custom selection group");
}

std::optional<std::filesystem::path> getStartUpBatchURL() {
  const auto path = platform::ui::Bundle::main().resourceFolder() / startUpBatchFile;
  // With an error code passed in, the check reports trouble as false instead of throwing, so a
  // missing file, a folder of that name and a path that cannot be examined all give no URL.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path;
}

// Builds its own request because it needs a limit and no sorting. With no sort order given, the
// store decides which of several pictures with the same name is returned, so a settled result
// needs unique names.
Picture* fetchPicture(const std::string& name) {
  platform::store::FetchRequest request{std::string(Picture::entityName())};
  request.predicate = Predicate::compare(Picture::Key::name, Predicate::Comparison::equal, name);
  request.fetchLimit = 1;
  auto pictures = CoreDataStack::persistentContainer().viewContext().fetch<Picture>(request);
  // Failure and absence both return null; the logged line is the only thing that sets them apart.
  if (!pictures) {
    logFetchFailure("error in fetchPicture()", pictures.error());
    return nullptr;
  }
  // A successful fetch may still find nothing, and front() must not be called on an empty vector.
  if (pictures->empty()) return nullptr;
  return pictures->front();
}

} // namespace velmora
