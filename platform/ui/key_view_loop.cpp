#include "platform/ui/key_view_loop.h"

#include <algorithm>
#include <iterator>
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

bool readsBefore(const View* a, const View* b) {
  const graphics::Rect first = a->convertRect(a->bounds(), nullptr);
  const graphics::Rect second = b->convertRect(b->bounds(), nullptr);
  if (first.minY() != second.minY()) return first.minY() < second.minY();
  return first.minX() < second.minX();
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

bool clipsWhatItHolds(const View& view) {
  return view.clipsToBounds() || dynamic_cast<const ScrollView*>(&view) != nullptr;
}

// The stops under `view`, depth first, within `sight` (the part of the window its clipping
// superviews show: a paged form's other pages lie beyond it). A control's own parts are part of it;
// a view that only takes a tap of its own (a card's face) is a stop, and so are the controls inside
// it. A list whose rows hold text inputs (a sheet's form) gives its inputs.
void collectStops(View& view, graphics::Rect sight, std::vector<View*>& stops) {
  if (view.isHidden() || view.alpha() <= 0 || !view.isUserInteractionEnabled() || view.isLeaving()) return;
  const QRectF area = view.convertRect(view.bounds(), nullptr).toQt();
  const bool inSight = area.intersects(sight.toQt());
  if (clipsWhatItHolds(view)) {
    if (!inSight) return;
    sight = graphics::Rect::fromQt(area.intersected(sight.toQt()));
  }
  if (isOneStop(view)) {
    if (!inSight) return;
    std::vector<View*> inputs;
    if (isList(view)) collectInputs(view, inputs);
    if (inputs.empty()) inputs.push_back(&view);
    stops.insert(stops.end(), inputs.begin(), inputs.end());
    return;
  }
  if (isControl(view) && inSight) {
    stops.push_back(&view);
    if (dynamic_cast<const Control*>(&view) != nullptr) return;
  }
  for (View* subview : view.subviews())
    collectStops(*subview, sight, stops);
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
  collectStops(onTop(inWindow), inWindow.rootView()->bounds(), found);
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
  if (canTakeEditing(*target)) return beginEditing(*target);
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
