#include "platform/ui/exit_presses.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointerEvent>
#include <QRectF>
#include <QWindow>

#include "platform/ui/animator.h"
#include "platform/ui/application_watcher.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

enum class Step : std::uint8_t { begins, goesOn, ends, other };

struct StepRow {
  QEvent::Type type;
  Step step;
};
constexpr StepRow kSteps[] = {
    {QEvent::MouseButtonPress, Step::begins}, {QEvent::MouseButtonDblClick, Step::begins},
    {QEvent::TabletPress, Step::begins},      {QEvent::TouchBegin, Step::begins},
    {QEvent::MouseMove, Step::goesOn},        {QEvent::TabletMove, Step::goesOn},
    {QEvent::TouchUpdate, Step::goesOn},      {QEvent::MouseButtonRelease, Step::ends},
    {QEvent::TabletRelease, Step::ends},      {QEvent::TouchEnd, Step::ends},
    {QEvent::TouchCancel, Step::ends},
};

Step stepOf(QEvent::Type type) {
  const auto* row = std::ranges::find(kSteps, type, &StepRow::type);
  return row == std::end(kSteps) ? Step::other : row->step;
}

// A slow frame holds back a few presses at most; older exits than these are long over.
constexpr std::size_t kExitsKept = 8;
// The window system stamps whole milliseconds: a press stamped in the millisecond the view went may
// have come after it.
constexpr double kStampGrain = 0.001;

class Watcher final : public ApplicationWatcher<Watcher> {
public:
  void noteLeaving(const View& modal) {
    if (stepsInHand_ == 0 || !click_ || click_->answered) return;
    const std::optional<Placed> placed = placeOf(modal);
    click_->answered = placed && click_->window == placed->window && placed->area.contains(click_->at);
  }

  void noteOpened(const View& opened) {
    if (stepsInHand_ == 0 || !click_) return;
    click_->opened.emplace_back(const_cast<View*>(&opened));
  }

  void stepTaken(int change) { stepsInHand_ += change; }

  void noteGone(const View& modal, double since) {
    const std::optional<Placed> placed = placeOf(modal);
    if (!placed) return;
    exits_.push_back({placed->window, placed->area, since, Animator::shared().now()});
    if (exits_.size() > kExitsKept) exits_.pop_front();
  }

protected:
  // Read where the window system hands events to a window, before any widget of it sees them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType()) return false;
    // A key between the clicks: what leaves next is the key's answer.
    if (event->type() == QEvent::KeyPress) click_.reset();
    const Step step = stepOf(event->type());
    if (step == Step::other) return false;
    auto& window = *static_cast<QWindow*>(watched);
    const auto& pointer = static_cast<const QPointerEvent&>(*event);
    const std::optional<double> made = madeAt(pointer);
    // A double click is the second half of the press just before it.
    if (step == Step::begins && event->type() != QEvent::MouseButtonDblClick) {
      swallowing_ = (secondClick(window, *event) && (click_->answered || landsOnWhatItOpened(pointer))) ||
                    (made && madeDuringAnExit(window, pointer, *made));
      click_.reset();
      if (!swallowing_ && !pointer.points().isEmpty())
        click_ = Click{.window = &window, .at = pointer.points().front().scenePosition(), .opened = {}};
    }
    if (!swallowing_) return false;
    if (step == Step::ends) swallowing_ = false;
    return true;
  }

private:
  struct Placed {
    QWindow* window;
    QRectF area; // in the window
  };
  // The last press, from its beginning until the next press or key.
  struct Click {
    QPointer<QWindow> window;
    QPointF at;
    bool answered = false;
    std::vector<QPointer<const View>> opened;
  };
  struct Exit {
    QPointer<QWindow> window;
    QRectF area; // in the window
    double since;
    double gone;
  };

  // When the event was made, on the animator's clock; none for an event without a time (one
  // handed to a widget by hand).
  std::optional<double> madeAt(const QPointerEvent& event) {
    if (event.timestamp() == 0) return std::nullopt;
    const double stamped = static_cast<double>(event.timestamp()) / 1000;
    lag_ = std::min(lag_, Animator::shared().now() - stamped);
    return stamped + lag_;
  }

  static std::optional<Placed> placeOf(const View& modal) {
    QWidget* top = modal.window();
    QWindow* handle = top != nullptr ? top->windowHandle() : nullptr;
    if (handle == nullptr) return std::nullopt;
    return Placed{handle, QRectF(modal.mapTo(top, QPointF(0, 0)), QSizeF(modal.size()))};
  }

  // The second press of a double click, in the window of the first.
  bool secondClick(const QWindow& window, const QEvent& event) const {
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).flags().testFlag(Qt::MouseEventCreatedDoubleClick) &&
           click_ && click_->window == &window;
  }

  bool landsOnWhatItOpened(const QPointerEvent& event) const {
    return std::ranges::any_of(click_->opened, [&](const QPointer<const View>& opened) {
      const std::optional<Placed> placed = opened ? placeOf(*opened) : std::nullopt;
      return placed && placed->window == click_->window &&
             std::ranges::any_of(event.points(), [&](const QEventPoint& point) {
               return placed->area.contains(point.scenePosition());
             });
    });
  }

  bool madeDuringAnExit(const QWindow& window, const QPointerEvent& event, double made) const {
    return std::ranges::any_of(exits_, [&](const Exit& exit) {
      return exit.window == &window && made >= exit.since && made < exit.gone - kStampGrain &&
             std::ranges::any_of(event.points(), [&](const QEventPoint& point) {
               return exit.area.contains(point.scenePosition());
             });
    });
  }

  int stepsInHand_ = 0;
  bool swallowing_ = false;
  std::optional<Click> click_;
  // The smallest delay seen between the window system's time and the animator's.
  double lag_ = std::numeric_limits<double>::infinity();
  std::deque<Exit> exits_;
};

} // namespace

void ExitPresses::watch() {
  Watcher::shared().watch();
}

void ExitPresses::noteLeaving(const View& modal) {
  Watcher::shared().noteLeaving(modal);
}

void ExitPresses::noteGone(const View& modal, double since) {
  Watcher::shared().noteGone(modal, since);
}

void ExitPresses::noteOpened(const View& opened) {
  Watcher::shared().noteOpened(opened);
}

namespace {

// The modal in front of the others under `view`: the view holding the front-most backdrop, also
// while it enters and takes no touches yet. Depth first, back to front.
View* frontModal(View& view) {
  View* front = nullptr;
  for (View* subview : view.subviews())
    if (View* found = frontModal(*subview)) front = found;
  if (front != nullptr) return front;
  const bool backdrop = std::ranges::any_of(view.gestureRecognizers(), [](const auto& recognizer) {
    return dynamic_cast<const BackdropTapGestureRecognizer*>(recognizer.get()) != nullptr;
  });
  if (!backdrop) return nullptr;
  return view.superview() != nullptr ? view.superview() : &view;
}

} // namespace

ExitPresses::StepInHand::StepInHand(View& root, bool pressOrRelease)
    : root_(pressOrRelease ? root.rootView() : nullptr), frontBefore_(root_ ? frontModal(*root_) : nullptr) {
  Watcher::shared().stepTaken(1);
}

ExitPresses::StepInHand::~StepInHand() {
  if (View* front = root_ ? frontModal(*root_) : nullptr;
      front != nullptr && front != frontBefore_ && !front->isLeaving())
    Watcher::shared().noteOpened(*front);
  Watcher::shared().stepTaken(-1);
}

} // namespace platform::ui
