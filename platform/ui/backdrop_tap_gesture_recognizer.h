#pragma once

// The tap on an alert's dimmed backdrop, and the keys that stand in for it at a desktop: Esc in
// the window runs the front-most shown backdrop's action as a tap there would (an alert that
// ignores backdrop taps ignores Esc too), or the alert's own Esc action when it has one, and Enter
// runs that alert's primary action when it has one and no text input is being edited. An alert on
// its way out has answered: keys that reach it do nothing. The window answers the keys; each alert
// only declares its backdrop with this recognizer.

#include <functional>
#include <memory>

#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

class BackdropTapGestureRecognizer : public TapGestureRecognizer {
public:
  using PrimaryAction = std::function<void()>;
  /// True when it answered Esc; false lets Esc tap.
  using EscapeAction = std::function<bool()>;

  explicit BackdropTapGestureRecognizer(Action tap, PrimaryAction primary = {});

  /// What Enter does over this backdrop's alert: its preferred button's press; none leaves Enter
  /// unanswered.
  void setPrimaryAction(PrimaryAction primary) { primary_ = std::move(primary); }
  bool hasPrimaryAction() const { return static_cast<bool>(primary_); }
  /// What Esc does over this backdrop's alert before a tap (an alert whose tap beside it hands an
  /// entry over leaves without it); none: Esc taps.
  void setEscapeAction(EscapeAction escape) { escape_ = std::move(escape); }
  /// The alert has begun to leave: until it is gone, Esc and Enter over it are taken and do
  /// nothing, neither for it nor for what lies behind it.
  void setLeaving() { leaving_ = true; }

  /// The front-most enabled backdrop recognizer under `root` whose view and ancestors are shown
  /// and take touches; null when no alert is up.
  static std::shared_ptr<BackdropTapGestureRecognizer> frontMost(View& root);
  /// Esc or Enter (`Qt::Key`) over `root`: true when an alert answered it.
  static bool answerKey(View& root, int key);

private:
  /// Esc: the tap's own action, through the recognizer's states.
  void tapByKey();

  PrimaryAction primary_;
  EscapeAction escape_;
  bool leaving_ = false;
};

} // namespace platform::ui
