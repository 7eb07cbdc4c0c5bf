#pragma once

// The buttons that a row shows when it is swiped toward its leading edge. Actions are listed
// from the outer (trailing) edge inwards; with `performsFirstActionWithFullSwipe`, swiping the row
// most of the way across runs the first one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/ui/forward.h"

namespace platform::ui {

class SwipeAction {
public:
  enum class Style : std::uint8_t { normal, destructive };
  /// Call with true once the action was carried out (the row closes); until then the buttons stay.
  using Completion = std::function<void(bool performed)>;
  using Handler = std::function<void(SwipeAction& action, View& sourceView, Completion completion)>;

  SwipeAction(Style style, std::string title, Handler handler);

  Style style() const { return style_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  /// Grey for normal actions and red for destructive ones unless set.
  graphics::Color backgroundColor() const;
  void setBackgroundColor(graphics::Color color) { backgroundColor_ = color; }
  void perform(View& sourceView, Completion completion);

private:
  Style style_;
  std::string title_;
  Handler handler_;
  std::optional<graphics::Color> backgroundColor_;
};

struct SwipeActionsConfiguration {
  std::vector<std::shared_ptr<SwipeAction>> actions;
  bool performsFirstActionWithFullSwipe = true;
};

} // namespace platform::ui
