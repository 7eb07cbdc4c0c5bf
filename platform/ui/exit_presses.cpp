#include "platform/ui/exit_presses.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPointerEvent>
#include <QRectF>
#include <QWindow>

#include "platform/ui/animator.h"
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

class Watcher final : public QObject {
public:
  static Watcher& shared() {
    static Watcher watcher;
    return watcher;
  }

  void watch() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || watched_ == application) return;
    watched_ = application;
    application->installEventFilter(this);
  }

  void noteGone(const View& modal, double since) {
    QWidget* top = modal.window();
    QWindow* handle = top != nullptr ? top->windowHandle() : nullptr;
    if (handle == nullptr) return;
    const QRectF area(modal.mapTo(top, QPointF(0, 0)), QSizeF(modal.size()));
    exits_.push_back({handle, area, since, Animator::shared().now()});
    if (exits_.size() > kExitsKept) exits_.pop_front();
  }

protected:
  // Read where the window system hands events to a window, before any widget of it sees them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const Step step = stepOf(event->type());
    if (step == Step::other || !watched->isWindowType()) return false;
    const auto& pointer = static_cast<const QPointerEvent&>(*event);
    const std::optional<double> made = madeAt(pointer);
    // A double click is the second half of the press just before it.
    if (step == Step::begins && event->type() != QEvent::MouseButtonDblClick)
      swallowing_ = made && madeDuringAnExit(*static_cast<QWindow*>(watched), pointer, *made);
    if (!swallowing_) return false;
    if (step == Step::ends) swallowing_ = false;
    return true;
  }

private:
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

  bool madeDuringAnExit(const QWindow& window, const QPointerEvent& event, double made) const {
    return std::ranges::any_of(exits_, [&](const Exit& exit) {
      return exit.window == &window && made >= exit.since && made < exit.gone - kStampGrain &&
             std::ranges::any_of(event.points(), [&](const QEventPoint& point) {
               return exit.area.contains(point.scenePosition());
             });
    });
  }

  QPointer<QCoreApplication> watched_;
  bool swallowing_ = false;
  // The smallest delay seen between the window system's time and the animator's.
  double lag_ = std::numeric_limits<double>::infinity();
  std::deque<Exit> exits_;
};

} // namespace

void ExitPresses::watch() {
  Watcher::shared().watch();
}

void ExitPresses::noteGone(const View& modal, double since) {
  Watcher::shared().noteGone(modal, since);
}

} // namespace platform::ui
