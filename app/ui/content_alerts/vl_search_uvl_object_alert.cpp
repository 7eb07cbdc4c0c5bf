/*
 * Builds three ready-wired forms of one searchable list: single choice, multiple choice and
 * browsing. Each factory works out one on/off state per object, lets a shared helper turn the
 * objects into rows, then attaches completions that translate a row position back into an object.
 * The completions capture the object list by value, so a position still finds its item after the
 * caller's list has changed or gone. Opening a card and answering a multiple choice are both put
 * on the main queue, so they happen after the tap has been handled.
 */
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"

#include "app/services/filters/flag_lists.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "platform/services/main_queue.h"

#include <QPointer>
#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

const platform::graphics::Color kObjectAlertOrange = platform::graphics::Color::fromRgb255(241, 90, 37);

// A built-in object and a home-made one of the same kind and name are two rows, ticked apart.
bool objectAlertEqualItems(const UVLObjectPtr& lhs, const UVLObjectPtr& rhs) {
  // Two nulls do not count as equal, and the null test comes first because both pointers are
  // dereferenced after it.
  return lhs && rhs && *lhs == *rhs && lhs->isCustom() == rhs->isCustom();
}

std::unique_ptr<VLSearchUVLObjectAlert>
objectAlertMakeAlert(CardPresenter parent, const UVLObjectList& objects, const std::vector<bool>& states) {
  ContentRows rows = searchListRows(objects);
  // Titles, badges, colours, subtitles and states must all keep the order of `objects`, because
  // the completions use the row as an index into that list.
  auto alert = std::make_unique<VLSearchUVLObjectAlert>(std::move(rows.titles), optionals(states),
                                                        std::move(rows.badges), std::move(rows.colors),
                                                        std::move(rows.subtitles), std::nullopt);
  alert->parent = std::move(parent);
  alert->setBaseColor(kObjectAlertOrange);
  return alert;
}

/// Opens the card of the item at a row, one turn later, over the alert's parent.
quorin::VLSearchAlert::IndexCompletion detailAction(VLSearchUVLObjectAlert& alert,
                                                    const UVLObjectList& objects) {
  // The queued action can outlive the alert. The guarded pointer then reads as null, and the card
  // is opened with a default presenter.
  QPointer<VLSearchUVLObjectAlert> weak = &alert;
  return [weak, objects](std::int64_t row) {
    platform::services::MainQueue::main().async([weak, objects, row] {
      // With three objects, rows 0 to 2 go on; -1 and 3 are dropped and no card opens.
      if (row < 0 || static_cast<std::size_t>(row) >= objects.size()) return;
      CardPresenter parent;
      if (weak) {
        weak->endEditing();
        // The presenter is read when the action runs, not when it was built, so a later change to
        // the public `parent` field takes effect.
        parent = weak->parent;
      }
      showContentCard(objects[static_cast<std::size_t>(row)], parent);
    });
  };
}

} // namespace

std::string VLSearchUVLObjectAlert::title(std::size_t count) {
  return "Compendium (" + std::to_string(count) + ")";
}

std::unique_ptr<VLSearchUVLObjectAlert>
VLSearchUVLObjectAlert::make(CardPresenter parent, const UVLObjectPtr& selected, const UVLObjectList& objects,
                             std::function<void(const UVLObjectPtr&)> completion, bool showsDetail) {
  // The comparison is the fill value: no selection turns every row on, while a selection starts
  // with all rows off and turns on at most one below.
  std::vector<bool> states(objects.size(), selected == nullptr);
  if (selected) {
    const auto first = std::find_if(objects.begin(), objects.end(), [&selected](const UVLObjectPtr& item) {
      return objectAlertEqualItems(item, selected);
    });
    if (first != objects.end()) states[static_cast<std::size_t>(first - objects.begin())] = true;
  }
  auto alert = objectAlertMakeAlert(std::move(parent), objects, states);
  if (showsDetail) alert->setDetailCompletion(detailAction(*alert, objects));
  alert->set(title(objects.size()));
  // An empty `completion` is allowed: the tap then hands nothing over.
  alert->setIndexCompletion([objects, completion = std::move(completion)](std::int64_t row) {
    if (!completion || row < 0 || static_cast<std::size_t>(row) >= objects.size()) return;
    completion(objects[static_cast<std::size_t>(row)]);
  });
  return alert;
}

std::unique_ptr<VLSearchUVLObjectAlert>
VLSearchUVLObjectAlert::make(CardPresenter parent, const std::optional<UVLObjectList>& selected,
                             const UVLObjectList& objects,
                             std::function<void(std::optional<UVLObjectList>)> completion) {
  std::vector<bool> states(objects.size(), false);
  // The inner loop does not stop at a match, so duplicates in the list are all ticked, unlike in
  // the single choice. A missing `selected` counts as an empty list and leaves every row off.
  for (std::size_t row = 0; row < objects.size(); ++row)
    for (const UVLObjectPtr& chosen : selected.value_or(UVLObjectList()))
      if (objectAlertEqualItems(objects[row], chosen)) states[row] = true;
  auto alert = objectAlertMakeAlert(std::move(parent), objects, states);
  alert->setDetailCompletion(detailAction(*alert, objects));
  alert->setCanSelectMultiple(true);
  alert->set(title(objects.size()));
  alert->setStatesCompletion([objects, completion = std::move(completion)](const std::vector<bool>& on) {
    // The states are copied into the queued task because `on` is a reference that may no longer be
    // valid when the task runs.
    platform::services::MainQueue::main().async([objects, completion, on] {
      if (completion) completion(mapBools(on, objects));
    });
  });
  return alert;
}

std::unique_ptr<VLSearchUVLObjectAlert> VLSearchUVLObjectAlert::make(CardPresenter parent,
                                                                     const UVLObjectList& objects) {
  auto alert = objectAlertMakeAlert(std::move(parent), objects, std::vector<bool>(objects.size(), true));
  alert->setDetailCompletion(detailAction(*alert, objects));
  // A tap on the row and one on its button run the same action. With `canChangeState` off, the tap
  // leaves the all-on states as they are.
  alert->setIndexCompletion(detailAction(*alert, objects));
  alert->canChangeState = false;
  alert->setCanSelectMultiple(true);
  alert->set(title(objects.size()));
  return alert;
}

} // namespace velmora
