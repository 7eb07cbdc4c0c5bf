#pragma once

// A character-sheet widget for one ability: its title and two round bubbles, one with the score
// and one with the signed modifier (a flag swaps the two texts). A tap and the start of a long
// press are reported with the ability to the delegate. It follows the appearance when made and
// whenever its host calls `configureDarkMode()`, and shrinks the modifier on small screens.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/rules/dnd_stats.h"
#include "platform/graphics/color.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/label.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/nib.h"
#include "platform/ui/view.h"

namespace quorin {

class QuorinMFStatDelegate {
public:
  virtual ~QuorinMFStatDelegate() = default;
  virtual void mfStatPressed(DnDStats /*stat*/) {}
  virtual void mfStatLongPressed(DnDStats /*stat*/) {}
};

class QuorinMFStat : public platform::ui::View {
public:
  /// A score, base or modifier of this value means "no value" and shows as "-".
  static constexpr std::int64_t kMissingValue = -32768;
  /// Screens lower than this get the small modifier font.
  static constexpr double kSmallScreenHeight = 600;
  static constexpr double kSmallModifierSize = 7;

  explicit QuorinMFStat(platform::graphics::Rect frame = {});

  /// The layout "QuorinMFStat".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  platform::ui::View* contentView = nullptr;
  /// Observed, not owned.
  QuorinMFStatDelegate* delegate = nullptr;
  /// True or none: the base bubble shows the score; false: the two texts swap.
  std::optional<bool> showingBase;
  std::optional<DnDStats> stat;
  // Made by the nib; this view's subviews own them.
  platform::ui::View* modBubble = nullptr;
  platform::ui::View* baseBubble = nullptr;
  platform::ui::Label* baseLabel = nullptr;
  platform::ui::Label* modLabel = nullptr;
  platform::ui::Label* statLabel = nullptr;
  std::shared_ptr<platform::ui::LongPressGestureRecognizer> longPress;

  /// Colours for the current appearance; the title is white in both.
  void configureDarkMode();
  /// The ability from its score; the modifier is derived. A nil title colour gives white.
  void setUpFor(DnDStats newStat, std::int64_t total, std::optional<bool> newShowingBase,
                std::optional<platform::graphics::Color> titleColor);
  /// A given score and modifier.
  void setUpFor(DnDStats newStat, std::int64_t base, std::int64_t mod, std::optional<bool> newShowingBase,
                std::optional<platform::graphics::Color> titleColor);
  void statPressed();
  void longPressed(platform::ui::GestureRecognizer& recognizer);

private:
  void scheduleSmallScreenFont();
  void applyAppearance(bool dark);
  void showTexts(DnDStats newStat, const std::string& scoreText, const std::string& modText,
                 std::optional<bool> newShowingBase, std::optional<platform::graphics::Color> titleColor);
};

} // namespace quorin
