#pragma once

// The system appearance, light or dark, with change notifications. It starts from the desktop's
// palette (a dark window colour means dark) and follows the desktop's palette changes while a GUI
// application object exists; tests set the style directly. Main thread only.

#include <cstdint>
#include <functional>
#include <map>

namespace platform::ui {

enum class InterfaceStyle : std::uint8_t { light, dark };

class Appearance {
public:
  using Observer = std::function<void(InterfaceStyle)>;
  using ObserverId = std::uint64_t;

  /// The process-wide appearance.
  static Appearance& current();

  InterfaceStyle style() const;
  bool isDark() const { return style() == InterfaceStyle::dark; }
  /// Changes the style; observers hear of it only when it differs from the present one.
  void setStyle(InterfaceStyle style);

  /// Calls `observer` with the new style after every change, until removed.
  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

  /// The desktop's style: dark when the application palette's window colour is dark; light
  /// without a GUI application object.
  static InterfaceStyle desktopStyle();

private:
  Appearance();
  void followDesktop();

  InterfaceStyle style_;
  ObserverId nextId_ = 1;
  std::map<ObserverId, Observer> observers_;
  bool followingDesktop_ = false;
};

/// Sets the style for the lifetime of this object and puts the previous one back (tests).
class ScopedInterfaceStyle {
public:
  explicit ScopedInterfaceStyle(InterfaceStyle style);
  ~ScopedInterfaceStyle();
  ScopedInterfaceStyle(const ScopedInterfaceStyle&) = delete;
  ScopedInterfaceStyle& operator=(const ScopedInterfaceStyle&) = delete;

private:
  InterfaceStyle previous_;
};

} // namespace platform::ui
