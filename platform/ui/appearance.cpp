#include "platform/ui/appearance.h"

#include <utility>
#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

namespace platform::ui {
namespace {

// Half of the 0-255 lightness scale: a window colour below it is a dark theme.
constexpr int kDarkWindowLightness = 128;

// Hears the desktop's palette changes; owned by the application object, so it goes with it.
class DesktopPaletteWatcher : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
      Appearance::current().setStyle(Appearance::desktopStyle());
    return false;
  }
};

QPointer<DesktopPaletteWatcher>& watcher() {
  static QPointer<DesktopPaletteWatcher> current;
  return current;
}

} // namespace

Appearance::Appearance() : style_(desktopStyle()) {}

Appearance& Appearance::current() {
  static Appearance appearance;
  appearance.followDesktop();
  return appearance;
}

void Appearance::followDesktop() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application || watcher()) return;
  watcher() = new DesktopPaletteWatcher(application);
  application->installEventFilter(watcher());
  // The application may have appeared after the first reading.
  if (!followingDesktop_) style_ = desktopStyle();
  followingDesktop_ = true;
}

InterfaceStyle Appearance::style() const {
  return style_;
}

void Appearance::setStyle(InterfaceStyle style) {
  if (style == style_) return;
  style_ = style;
  // A copy, so that an observer may add or remove observers while it is told.
  std::vector<Observer> toTell;
  for (const auto& [id, observer] : observers_)
    toTell.push_back(observer);
  for (const auto& observer : toTell)
    observer(style);
}

Appearance::ObserverId Appearance::addObserver(Observer observer) {
  const ObserverId id = nextId_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void Appearance::removeObserver(ObserverId id) {
  observers_.erase(id);
}

InterfaceStyle Appearance::desktopStyle() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return InterfaceStyle::light;
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightness() < kDarkWindowLightness ? InterfaceStyle::dark : InterfaceStyle::light;
}

ScopedInterfaceStyle::ScopedInterfaceStyle(InterfaceStyle style) : previous_(Appearance::current().style()) {
  Appearance::current().setStyle(style);
}

ScopedInterfaceStyle::~ScopedInterfaceStyle() {
  Appearance::current().setStyle(previous_);
}

} // namespace platform::ui
