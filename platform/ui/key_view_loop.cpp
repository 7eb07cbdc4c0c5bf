#include "platform/ui/key_view_loop.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/operation.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/presentation.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/text_view.h"

namespace platform::ui {
namespace {

// The inputs of the shown part of `view`'s subtree, depth first.
void collectInputs(View& view, std::vector<View*>& inputs) {
  if (view.isHidden()) return;
  if (KeyViewLoop::canTakeEditing(view)) inputs.push_back(&view);
  for (View* subview : view.subviews())
    collectInputs(*subview, inputs);
}

// Where `view` is read, in window coordinates: its top left corner, held inside the shown part of
// each scroll view it lies in, so that what a scroll view holds out of view is read with it (after
// what it shows, before what follows it), not where it lies beyond the view's edge.
graphics::Point readingPoint(const View& view) {
  graphics::Point point = view.convertRect(view.bounds(), nullptr).origin;
  for (const View* up = view.superview(); up != nullptr; up = up->superview()) {
    if (dynamic_cast<const ScrollView*>(up) == nullptr) continue;
    const graphics::Rect shown = up->convertRect(up->bounds(), nullptr);
    point = {std::clamp(point.x, shown.minX(), std::max(shown.minX(), shown.maxX())),
             std::clamp(point.y, shown.minY(), std::max(shown.minY(), shown.maxY()))};
  }
  return point;
}

bool readsBefore(const View* a, const View* b) {
  const graphics::Point first = readingPoint(*a);
  const graphics::Point second = readingPoint(*b);
  if (first.y != second.y) return first.y < second.y;
  return first.x < second.x;
}

bool isList(const View& view) {
  return dynamic_cast<const TableView*>(&view) != nullptr ||
         dynamic_cast<const CollectionView*>(&view) != nullptr;
}

bool isOneStop(const View& view) {
  return isList(view) || dynamic_cast<const PickerView*>(&view) != nullptr;
}

// What the user can work with: a control, a text input, a list or a wheel; a list's own rows are
// part of it.
bool isWorkedWith(const View& view) {
  return dynamic_cast<const Control*>(&view) != nullptr || dynamic_cast<const TextView*>(&view) != nullptr ||
         isOneStop(view);
}

// The stops under `view`, depth first. A control's own parts are part of it; a view that only takes
// a tap of its own (a card's face) is a stop, and so are the controls inside it. A list whose rows
// hold text inputs (a sheet's form) gives its inputs.
bool overlap(const graphics::Rect& a, const graphics::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// A paged scroll view (a paged form) shows one page: the controls of the others are reached by turning
// to them, as a finger does. `page` is the window area of the innermost one above, if any.
void collectStops(View& view, std::vector<View*>& stops,
                  const std::optional<graphics::Rect>& page = std::nullopt) {
  if (view.isHidden() || view.alpha() <= 0 || !view.isUserInteractionEnabled() || view.isLeaving()) return;
  if (page && !overlap(*page, view.convertRect(view.bounds(), nullptr))) return;
  // The keyboard's panel belongs to the editing and goes with it: Tab leaves it for the screen.
  if (&view == TextInputSession::currentPanel()) return;
  // A control of no width or height (a page control's next cover on the last page) shows nothing.
  const bool shows = !view.bounds().isEmpty();
  if (isOneStop(view)) {
    if (!shows) return;
    std::vector<View*> inputs;
    if (isList(view)) collectInputs(view, inputs);
    if (inputs.empty()) inputs.push_back(&view);
    stops.insert(stops.end(), inputs.begin(), inputs.end());
    return;
  }
  if (isControl(view)) {
    if (shows) stops.push_back(&view);
    if (dynamic_cast<const Control*>(&view) != nullptr) return;
  }
  // A scroll view on the page holds its content for that page, however far it scrolls it beyond it.
  auto* scroll = dynamic_cast<const ScrollView*>(&view);
  std::optional<graphics::Rect> inner = page;
  if (scroll != nullptr)
    inner =
        scroll->isPagingEnabled() ? std::optional(view.convertRect(view.bounds(), nullptr)) : std::nullopt;
  for (View* subview : view.subviews())
    collectStops(*subview, stops, inner);
}

} // namespace

View& KeyViewLoop::onTop(View& inWindow) {
  View& root = *inWindow.rootView();
  // The modal in front is the view holding the front-most backdrop.
  const std::shared_ptr<BackdropTapGestureRecognizer> backdrop =
      BackdropTapGestureRecognizer::frontMost(root);
  View* modal = backdrop && backdrop->view() != nullptr ? backdrop->view()->superview() : nullptr;
  if (modal != nullptr && !modal->isLeaving()) return *modal;
  View* presented = topMostPresentedView(root);
  return presented != nullptr ? *presented : root;
}

namespace {

// A list whose rows hold text inputs is a form (a sheet's rows): it is worked with from its first
// input, whatever headings or buttons stand above it.
View& firstPartOf(View& control) {
  std::vector<View*> inputs;
  if (isList(control)) collectInputs(control, inputs);
  return inputs.empty() ? control : **std::ranges::min_element(inputs, readsBefore);
}

void collectControls(View& view, const std::vector<const View*>& marks, std::vector<View*>& controls) {
  if (view.isHidden() || std::ranges::find(marks, &view) != marks.end()) return;
  if (isWorkedWith(view)) {
    controls.push_back(&firstPartOf(view));
    return;
  }
  for (View* subview : view.subviews())
    collectControls(*subview, marks, controls);
}

} // namespace

bool KeyViewLoop::canTakeEditing(View& view) {
  if (auto* field = dynamic_cast<TextField*>(&view)) return field->isEnabled();
  if (auto* textView = dynamic_cast<TextView*>(&view)) return textView->isEditable();
  return false;
}

bool KeyViewLoop::beginEditing(View& view) {
  if (auto* field = dynamic_cast<TextField*>(&view)) return field->becomeFirstResponder();
  if (auto* textView = dynamic_cast<TextView*>(&view)) return textView->becomeFirstResponder();
  return false;
}

std::vector<View*> KeyViewLoop::stops(View& inWindow) {
  std::vector<View*> found;
  // A modal or a presented screen covers what is under it: its controls are out of reach.
  collectStops(onTop(inWindow), found);
  std::stable_sort(found.begin(), found.end(), readsBefore);
  return found;
}

std::vector<View*> KeyViewLoop::stopsUnder(View& view) {
  std::vector<View*> found;
  for (View* subview : view.subviews())
    collectStops(*subview, found);
  std::stable_sort(found.begin(), found.end(), readsBefore);
  return found;
}

View* KeyViewLoop::next(View& from, bool forward) {
  std::vector<View*> inputs = stops(from);
  // An input made to edit while hidden still has a place to move on from.
  if (std::find(inputs.begin(), inputs.end(), &from) == inputs.end()) inputs.push_back(&from);
  std::stable_sort(inputs.begin(), inputs.end(), readsBefore);
  const auto count = static_cast<std::ptrdiff_t>(inputs.size());
  if (count < 2) return nullptr;
  const std::ptrdiff_t at = std::distance(inputs.begin(), std::find(inputs.begin(), inputs.end(), &from));
  return inputs[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
}

bool KeyViewLoop::moveEditing(View& from, bool forward) {
  View* target = next(from, forward);
  if (target == nullptr) return false;
  if (canTakeEditing(*target)) {
    if (!beginEditing(*target)) return false;
    KeyFocus::focus(*target); // the ring follows the editing
    return true;
  }
  if (!TextInputSession::endCurrent(false)) return false;
  KeyFocus::focus(*target);
  return true;
}

void KeyViewLoop::beginEditingAtOpening(View& opening, std::initializer_list<const View*> marks) {
  // The marks are only compared, never reached through.
  services::MainQueue::main().async([shown = QPointer<View>(&opening), left = std::vector(marks)] {
    if (!shown) return;
    shown->layoutIfNeeded();
    std::vector<View*> controls;
    collectControls(*shown, left, controls);
    if (controls.empty()) return;
    View* first = *std::ranges::min_element(controls, readsBefore);
    if (canTakeEditing(*first)) beginEditing(*first);
  });
}

} // namespace platform::ui
