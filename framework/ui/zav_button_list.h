#pragma once

// A plain view that shows short titles as pill-shaped toggle tags (on: filled with a colour, off:
// grey), flowed left to right in rows that wrap at its width. Its intrinsic height is what the
// tags need, so constraints size it to its content. A tap toggles a tag under one of three rules
// (free multiple selection, single selection, or no change) and is told to the delegate.
//
// Invariants: the subviews are the tag buttons, one per title in the order of `content()`; after
// a layout pass button i carries the tag i. `states` has one entry per title: `setUp` keeps it so,
// and a caller that assigns `states` directly must too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/kit_colors.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/button.h"
#include "platform/ui/view.h"

namespace quorin {

class ZAVButtonList;

/// Observed, never owned.
class ZAVButtonListDelegate {
public:
  virtual ~ZAVButtonListDelegate() = default;
  /// After each handled tap on an ordinary tag, once the states have changed.
  virtual void ZAVButtonListPressed(ZAVButtonList& list, const std::string& item, std::int64_t index) = 0;
  /// Only while the list has hidden options: a tap on the last tag.
  virtual void ZAVButtonListPressedLastItem(ZAVButtonList& list,
                                            const std::vector<std::string>& hiddenOptions);
};

class ZAVButtonList : public platform::ui::View {
public:
  explicit ZAVButtonList(platform::graphics::Rect frame = {});

  ZAVButtonListDelegate* delegate = nullptr;
  double tagPadding = 16;
  double tagSpacingX = 8;
  double vertSpacing = 8;
  double lineHeight = 30;
  platform::graphics::Color offColor = kOffTagColor;
  bool shouldChangeState = true;
  bool singleToggle = false;
  bool canToggleSingleOff = false;
  bool isToggleable = true;
  std::string fontFamily = "Montserrat";
  double fontSize = 17;
  std::vector<bool> states;
  /// On colour per tag, used while no base colour is set.
  std::optional<std::vector<platform::graphics::Color>> colors = std::vector<platform::graphics::Color>{};
  double intrinsicHeight = 0;

  const std::vector<std::string>& content() const { return content_; }
  /// Rebuilds the tag buttons; the next layout pass places and colours them.
  void setContent(std::vector<std::string> content);
  /// `fontFamily` at `fontSize`.
  platform::graphics::Font font() const;
  std::optional<bool> hasHiddenOptions() const { return hasHiddenOptionsFlag_; }
  /// The colour tag `index` shows while on.
  platform::graphics::Color onColor(std::int64_t index) const;
  /// The tag buttons, in title order.
  const std::vector<platform::ui::Button*>& buttons() const { return buttons_; }

  /// Colours first (a colour for all, else `colors` repeated to one per title); then, unless
  /// `content` is empty ("ZAVButtonList setUp no content"), the states (all on when their count
  /// differs from the titles') and the titles. `shouldReload` is accepted and not consulted.
  void setUp(const std::vector<std::string>& content, std::optional<platform::graphics::Color> color,
             const std::optional<std::vector<platform::graphics::Color>>& colors,
             const std::vector<bool>& states, bool shouldReload);
  /// Every state becomes `isOn`; ignored in single selection.
  void toggleAll(bool isOn);
  /// None without titles.
  std::optional<std::vector<bool>> getStates() const;
  void clearList();
  void layoutSubviews() override;
  /// Places and colours the tags at the current width; nothing while the width is 0.
  void layoutTags();
  void buttonPressed(platform::ui::Button& sender);

  /// The height the tags need at the current width (`intrinsicHeight` while the width is 0).
  platform::graphics::Size intrinsicContentSize() const override;
  bool intrinsicContentSizeDependsOnWidth() const override { return true; }
  /// The height the tags need at `size`'s width (`intrinsicHeight` for a zero width).
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override;

private:
  struct Placement {
    std::vector<platform::graphics::Rect> frames;
    double height = 0;
  };
  /// Where the tags go at `width` (more than 0), and the height they need.
  Placement place(double width) const;

  std::vector<std::string> content_;
  std::vector<platform::ui::Button*> buttons_; // owned through Qt parenting
  std::optional<platform::graphics::Color> baseColor_ = kDefaultTagColor;
  bool hasHiddenOptionsFlag_ = false;
};

} // namespace quorin
