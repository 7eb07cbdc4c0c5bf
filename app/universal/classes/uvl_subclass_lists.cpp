/*
 * Builds lists that mix built-in and stored subclasses, and finds subclasses by name. The
 * synchronous and the deferred listing share sortedSubclasses, so they agree in content and order.
 * The deferred calls hand their work to the main queue, and the completion runs there after the
 * call has returned.
 */
#include "app/universal/classes/uvl_subclass.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using quorin::DnDSubclasses;

namespace {

std::shared_ptr<UVLSubclass> subclassListsBuiltInSubclass(DnDSubclasses subclass) {
  return std::make_shared<UVLSubclass>(UVLSubclass{false, subclass, nullptr, {}});
}

std::shared_ptr<UVLSubclass> subclassListsStoredSubclass(CustomPSubclass* stored) {
  return std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, stored, {}});
}

// Built-in subclasses go in first and the sort is stable, so with equal names the built-in one
// precedes the stored one.
UVLSubclass::List sortedSubclasses(const std::vector<CustomPSubclass*>& stored) {
  UVLSubclass::List subclasses;
  for (const DnDSubclasses subclass : DnDSubclasses::allCases())
    subclasses.push_back(subclassListsBuiltInSubclass(subclass));
  for (CustomPSubclass* entity : stored)
    subclasses.push_back(subclassListsStoredSubclass(entity));
  sortSubclassesByName(subclasses);
  return subclasses;
}

std::string matchingForm(std::string_view name) {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(name));
}

// Expects `name` already in matching form. "open hand" finds "Way of the Open Hand" through the
// short name; a stored subclass answers to its full name only.
bool designates(const UVLSubclass& subclass, const std::string& name) {
  if (matchingForm(subclass.name()) == name) return true;
  return !subclass.isCustom && subclass.subclass && matchingForm(subclass.subclass->proper()) == name;
}

} // namespace

void sortSubclassesByName(UVLSubclass::List& subclasses) {
  stableSortByName(subclasses, [](const std::shared_ptr<UVLSubclass>& subclass) { return subclass->name(); });
}

UVLSubclass::List UVLSubclass::allSubclasses() {
  return sortedSubclasses(velmora::getCustomSubclasses());
}

void UVLSubclass::getCustomSubclasses(Completion completion) {
  // The fetch runs while the capture is initialised, before this call returns; wrapping and
  // sorting wait for the queue.
  platform::services::MainQueue::main().async(
      [stored = velmora::getCustomSubclasses(), completion = std::move(completion)] {
        completion(sortedSubclasses(stored));
      });
}

void UVLSubclass::getSubclassesFrom(const std::vector<std::string>& names, const List& subclasses,
                                    Completion completion) {
  // Names and list are captured by copy, since the caller's references may be gone when the task
  // runs.
  platform::services::MainQueue::main().async([names, subclasses, completion = std::move(completion)] {
    List found;
    // A name without a match adds nothing, so the result can be shorter than `names`; a repeated
    // name adds its subclass again.
    for (const std::string& name : names) {
      const std::string wanted = matchingForm(name);
      for (const auto& subclass : subclasses)
        if (designates(*subclass, wanted)) {
          found.push_back(subclass);
          break;
        }
    }
    completion(found);
  });
}

} // namespace velmora
