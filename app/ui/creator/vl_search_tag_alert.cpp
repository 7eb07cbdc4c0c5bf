/*
 * Builds the tag picker and wires its taps to the tag lists. Each picker gets one shared
 * TagPickerLists, and its handlers reach the picker through a weak pointer, so a prompt that
 * outlives the picker can still finish its work on the lists. The picker's handlers queue their
 * work on the main queue; adding or deleting changes the lists first and then redraws the rows
 * from them. Confirm goes the other way: it reads the states off the rows and maps them back to
 * tags by position, so the rows and the full list must keep the same order and length.
 */
#include "app/ui/creator/vl_search_tag_alert.h"

#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"

#include "alert/quorin_alert.h"
#include "app/services/filters/flag_lists.h"
#include "app/ui/picker_alert_support.h"
#include "app/universal/tags/tag_choices.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/ui/view_controller.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;

constexpr Color kTagAlertOrange = Color::fromRgb255(241, 90, 37);

// The lists every handler of one picker works on, for as long as the picker lives.
struct TagPickerLists {
  std::vector<UVLTag> all;
  std::vector<UVLTag> chosen;
  std::weak_ptr<platform::ui::ViewController> presenter;
  bool hasPresenter = false;

  // Row i stands for all[i]. Taps, states and the confirmed answer are matched to tags by that
  // index, so nothing may be sorted or skipped here.
  std::vector<std::string> names() const {
    std::vector<std::string> rows;
    for (const UVLTag& tag : all)
      rows.push_back(tag.name());
    return rows;
  }

  // The given presenter while it lives; the top-most screen when none was given or it has gone.
  QuorinAlert& present(std::unique_ptr<QuorinAlert> alert) const {
    // Held in a local so that the screen stays alive through the call; an expired pointer locks to
    // null.
    const std::shared_ptr<platform::ui::ViewController> host = presenter.lock();
    return QuorinAlert::present(std::move(alert), host.get());
  }
};

using SharedLists = std::shared_ptr<TagPickerLists>;
using WeakPicker = QPointer<VLSearchTagAlert>;

// names and states need one entry per row; the badges and colors are sized from names.
void showRows(VLSearchTagAlert& picker, const std::vector<std::string>& names,
              const std::vector<bool>& states) {
  picker.updateSearchContentWith(
      names, optionals(states), std::vector<std::string>(names.size(), VLSearchTagAlert::kBadge),
      std::vector<Color>(names.size(), kTagAlertOrange), std::nullopt, std::nullopt);
}

// Rows from the lists: taps made so far give way to the chosen tags.
void rebuildRows(const WeakPicker& picker, const TagPickerLists& lists) {
  // The lists have already changed by now, and that stands even when the picker is gone and there
  // are no rows to redraw.
  if (picker) showRows(*picker, lists.names(), rowStates(lists.all, lists.chosen));
}

void askToDelete(const WeakPicker& picker, const SharedLists& lists, std::int64_t index) {
  platform::foundation::log("index " + std::to_string(index) + " details");
  // Runs a turn after the tap, so the index is checked against the list as it is now: with 3 tags,
  // -1 and 3 are both ignored.
  if (index < 0 || index >= std::ssize(lists->all)) return;
  // A copy, since the answer comes later and the list may have changed by then.
  const UVLTag tag = lists->all[static_cast<std::size_t>(index)];
  if (!tag.isCustom) return;
  auto alert = QuorinAlert::message("Delete", "Are you sure you want to delete this tag?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [picker, lists, tag](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     picker_alerts::onMainQueue([picker, lists, tag] {
                       if (deleteTag(tag, lists->all, lists->chosen)) rebuildRows(picker, *lists);
                     });
                   });
  lists->present(std::move(alert));
}

void addTag(const WeakPicker& picker, const SharedLists& lists, const std::optional<std::string>& typed) {
  // Content keeps its tags joined by the separator: a name holding it would come back as two.
  if (const auto problem = typed ? listEntryProblem(*typed, tagSeparator) : std::nullopt) {
    // The locked pointer is a temporary that lasts to the end of this statement, which keeps the
    // screen alive for the call.
    informCreator(lists->presenter.lock().get(), "Not Added", *problem);
    return;
  }
  // Blank names and names a tag already has (in any case) are refused without a word.
  if (addNewTag(typed, lists->all, lists->chosen)) rebuildRows(picker, *lists);
}

void askForNewTag(const WeakPicker& picker, const SharedLists& lists) {
  auto alert =
      QuorinAlert::question("Name", "What would you like to call the new tag?", QuorinAlertType::textfield);
  alert->setTextfield(
      std::function<void(std::optional<std::string>)>([picker, lists](std::optional<std::string> typed) {
        picker_alerts::onMainQueue([picker, lists, typed] { addTag(picker, lists, typed); });
      }));
  // Taken before the alert is moved away, and weak because the alert holds the handler that uses
  // it.
  const QPointer<QuorinAlert> prompt(alert.get());
  alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Save New"},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [prompt](QuorinAlertButton button) {
                     if (!prompt) return;
                     if (button == QuorinAlertButton::singleTextRightIconText) {
                       // Only the save path takes this step; the cancel icon closes the prompt
                       // without it, and the typed name is not stored.
                       prompt->dismissActions();
                       prompt->dismiss();
                     } else if (button == QuorinAlertButton::singleTextRightIconIcon) {
                       prompt->dismiss();
                     }
                   });
  alert->performDismissActions = true;
  // The button handler closes the prompt itself, so a press must not close it as well.
  alert->dismissOnButtonPressed = false;
  // alert is empty after the move, so editing starts through the reference that present returns.
  lists->present(std::move(alert)).startEditing();
}

void deselectAll(const WeakPicker& picker, const TagPickerLists& lists) {
  // Only the rows: the chosen list stays, so a later add or delete brings it back.
  if (picker) showRows(*picker, lists.names(), std::vector<bool>(lists.all.size(), false));
}

void confirm(const WeakPicker& picker, const SharedLists& lists,
             const VLSearchTagAlert::Completion& completion) {
  if (!picker) return;
  const quorin::VLSearchAlert::States states = picker->getStates();
  // One row without a definite state stops the confirmation: no answer is given and the picker
  // stays open.
  if (std::ranges::any_of(states, [](const std::optional<bool>& state) { return !state.has_value(); }))
    return;
  std::vector<bool> flags;
  for (const std::optional<bool>& state : states)
    flags.push_back(*state);
  // Flags pair with tags by position: Boss, Minion, Villain with true, false, true gives Boss and
  // Villain. They come from the rows, so taps and Deselect All count although the chosen list
  // never saw them.
  if (completion) completion(mapBools(flags, lists->all));
  // Checked again because completion is the caller's code and may have closed the picker.
  if (picker) picker->cleanDismiss();
}

} // namespace

std::unique_ptr<VLSearchTagAlert> VLSearchTagAlert::make(platform::ui::ViewController* presenter,
                                                         const std::optional<std::vector<UVLTag>>& selected,
                                                         const std::vector<UVLTag>& tags, bool canAdd,
                                                         bool canDelete, bool canDeselectAll,
                                                         Completion completion) {
  auto lists = std::make_shared<TagPickerLists>();
  lists->all = tags;
  lists->chosen = selected.value_or(std::vector<UVLTag>{});
  // Weak, so the picker does not keep its presenter alive.
  if (presenter != nullptr) lists->presenter = presenter->weak_from_this();
  const std::vector<std::string> names = lists->names();
  auto alert = std::make_unique<VLSearchTagAlert>(
      names, optionals(rowStates(lists->all, lists->chosen)), std::vector<std::string>(names.size(), kBadge),
      std::vector<Color>(names.size(), kTagAlertOrange), std::nullopt, std::nullopt);
  const WeakPicker picker(alert.get());
  alert->setBaseColor(kTagAlertOrange);
  alert->canChangeState = true;
  alert->set(kTitle);
  if (canDelete)
    alert->setDetailCompletion([picker, lists](std::int64_t index) {
      picker_alerts::onMainQueue([picker, lists, index] { askToDelete(picker, lists, index); });
    });
  std::vector<std::string> options;
  if (canAdd) options.emplace_back(kAddNew);
  if (canDeselectAll) options.emplace_back(kDeselectAll);
  if (!options.empty())
    alert->setOption(options, [picker, lists, options](std::int64_t index) {
      picker_alerts::onMainQueue([picker, lists, options, index] {
        if (index < 0 || index >= std::ssize(options)) return;
        // Options are told apart by title because their index shifts: Deselect All is 1 when Add
        // New is offered and 0 when it is not.
        const std::string& title = options[static_cast<std::size_t>(index)];
        if (title == kAddNew) askForNewTag(picker, lists);
        if (title == kDeselectAll) deselectAll(picker, *lists);
      });
    });
  alert->setCanSelectMultiple(true);
  alert->setConfirmCompletion([picker, lists, completion = std::move(completion)] {
    picker_alerts::onMainQueue([picker, lists, completion] { confirm(picker, lists, completion); });
  });
  return alert;
}

} // namespace velmora
