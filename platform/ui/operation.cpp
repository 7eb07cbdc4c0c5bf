#include "platform/ui/operation.h"

#include <array>

#include <QPointer>

#include "platform/ui/animator.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/control.h"
#include "platform/ui/page_control.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/touch_dispatcher.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

template <class T>
bool operatedAs(const View& view) {
  return dynamic_cast<const T*>(&view) != nullptr;
}

struct OperationRow {
  bool (*matches)(const View&);
  Operation operation;
};

// The first row that matches a view gives its operation: subclasses before their bases.
constexpr std::array kOperationsByClass{
    // A list's own tap selects a row: the rows are what is operated.
    OperationRow{operatedAs<TableView>, Operation::none},
    OperationRow{operatedAs<CollectionView>, Operation::none},
    OperationRow{operatedAs<SwitchControl>, Operation::toggle},
    OperationRow{operatedAs<Slider>, Operation::adjust},
    OperationRow{operatedAs<PageControl>, Operation::adjust},
    OperationRow{operatedAs<SegmentedControl>, Operation::select},
    OperationRow{operatedAs<TextField>, Operation::edit},
    OperationRow{[](const View& view) {
                   const auto* text = dynamic_cast<const TextView*>(&view);
                   return text != nullptr && text->isEditable();
                 },
                 Operation::edit},
    OperationRow{operatedAs<Control>, Operation::press},
    OperationRow{operatedAs<TableViewCell>, Operation::select},
    OperationRow{operatedAs<CollectionViewCell>, Operation::select},
};

// A single tap recognizer of the view's own; an alert's backdrop only closes what stands over it.
bool takesItsOwnTap(const View& view) {
  for (const auto& recognizer : view.gestureRecognizers()) {
    const auto* tap = dynamic_cast<const TapGestureRecognizer*>(recognizer.get());
    if (tap != nullptr && tap->isEnabled() && tap->numberOfTapsRequired() == 1 &&
        dynamic_cast<const BackdropTapGestureRecognizer*>(tap) == nullptr)
      return true;
  }
  return false;
}

Touch fingerAt(View& view, graphics::Point point) {
  return Touch(0, view.convertPoint(point, nullptr), Animator::shared().now());
}

} // namespace

Operation operationOf(const View& view) {
  for (const OperationRow& row : kOperationsByClass)
    if (row.matches(view)) return row.operation;
  return takesItsOwnTap(view) ? Operation::press : Operation::none;
}

bool isOnView(const View& view) {
  for (const View* shown = &view; shown != nullptr; shown = shown->superview())
    if (shown->isHidden() || shown->alpha() <= 0) return false;
  return true;
}

bool takesTouches(const View& view) {
  if (!isOnView(view)) return false;
  for (const View* up = &view; up != nullptr; up = up->superview()) {
    if (!up->isUserInteractionEnabled() || up->isLeaving()) return false;
    if (const auto* control = dynamic_cast<const Control*>(up); control != nullptr && !control->isEnabled())
      return false;
  }
  return true;
}

void tapThrough(View& view, std::optional<graphics::Point> point) {
  const Touch touch = fingerAt(view, point.value_or(view.bounds().center()));
  QPointer<View> root(view.rootView());
  TouchDispatcher::shared().handle(*root, TouchPhase::began, {touch});
  if (root) TouchDispatcher::shared().handle(*root, TouchPhase::ended, {touch});
}

void dragThrough(View& view, graphics::Point from, graphics::Point to) {
  constexpr int kSteps = 4;
  // Every point is taken before the first touch: what the drag does may move or remove the view.
  std::array<Touch, kSteps + 1> path;
  for (int step = 0; step <= kSteps; ++step) {
    const double part = static_cast<double>(step) / kSteps;
    path[step] = fingerAt(view, {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    if (step > 0) path[step].previousWindowLocation = path[step - 1].windowLocation;
  }
  QPointer<View> root(view.rootView());
  TouchDispatcher::shared().handle(*root, TouchPhase::began, {path.front()});
  for (int step = 1; step <= kSteps && root; ++step)
    TouchDispatcher::shared().handle(*root, TouchPhase::moved, {path[step]});
  if (root) TouchDispatcher::shared().handle(*root, TouchPhase::ended, {path.back()});
}

} // namespace platform::ui
