#pragma once

// One relationship line on the character web's canvas: a bar 20 points wide in the relationship's
// colour, turned to run from one token's centre to the other's. A tap goes to the delegate (the
// web screen); the view's tag is the stored line's index.

#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

class MMLineView;

class MMLineViewDelegate {
public:
  virtual ~MMLineViewDelegate() = default;
  virtual void linePressed(MMLineView& line) = 0;
};

class MMLineView : public platform::ui::View {
public:
  static constexpr double kWidth = 20;
  static constexpr double kHold = 0.5;

  explicit MMLineView(platform::graphics::Rect frame = {});

  /// The line itself: a web draws hundreds of lines, so each is one view, tapped through its own
  /// recogniser rather than a control inside it.
  platform::ui::View* contentView = nullptr;
  std::shared_ptr<platform::ui::TapGestureRecognizer> tap;
  std::shared_ptr<platform::ui::LongPressGestureRecognizer> longPress;
  /// Observed, never owned.
  MMLineViewDelegate* delegate = nullptr;
  /// The tags of the two token views the line joins, in the order it was drawn.
  std::vector<std::int64_t> tokenTags;

  void setUp();
  void pressed();
  void longPressing(platform::ui::GestureRecognizer& sender);
};

} // namespace velmora
