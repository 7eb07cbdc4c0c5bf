/*
 * Shows titles as tag buttons that flow in rows, each with an on or off state. Titles, states and
 * buttons are parallel lists tied by index, which `layoutTags` also writes into each button's tag.
 * `setUp` fills the lists, `place` computes frames without changing anything, and `layoutTags`
 * applies them together with the colours. A tap runs through `buttonPressed`, which updates the
 * states, tells the delegate and lays out again.
 */
#include "framework/ui/zav_button_list.h"

#include <algorithm>
#include <memory>

#include "framework/look/du_di_vozar.h"
#include "framework/ui/tag_toggling.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

namespace quorin {

using platform::graphics::Color;
using platform::ui::Button;

void ZAVButtonListDelegate::ZAVButtonListPressedLastItem(ZAVButtonList&, const std::vector<std::string>&) {}

ZAVButtonList::ZAVButtonList(platform::graphics::Rect frame) : View(frame) {}

platform::graphics::Font ZAVButtonList::font() const {
  return platform::ui::FontLibrary::font(fontFamily, fontSize);
}

Color ZAVButtonList::onColor(std::int64_t index) const {
  return tagOnColor(baseColor_, colors, index);
}

void ZAVButtonList::setContent(std::vector<std::string> content) {
  content_ = std::move(content);
  // Buttons are reused and surplus ones leave from the front, so the rest change position and all
  // titles are set anew below. `buttons_` holds plain pointers: `gone` takes the button over and
  // frees it once it has left its superview.
  while (buttons_.size() > content_.size()) {
    std::unique_ptr<Button> gone(buttons_.front());
    buttons_.erase(buttons_.begin());
    gone->removeFromSuperview();
  }
  while (buttons_.size() < content_.size()) {
    auto& button = add<Button>(platform::ui::ButtonType::custom);
    button.titleLabel()->setFont(font());
    // Holds the button rather than its index, which can shift when the list shrinks; the position
    // is read from the tag at the press.
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this, tagButton = &button](platform::ui::Control&) { buttonPressed(*tagButton); });
    buttons_.push_back(&button);
  }
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    Button& button = *buttons_[index];
    button.setTitle(content_[index]);
    const auto origin = button.frame().origin;
    button.setFrame({origin, {button.intrinsicContentSize().width + 2 * tagPadding, lineHeight}});
  }
}

void ZAVButtonList::setUp(const std::vector<std::string>& content, std::optional<Color> color,
                          const std::optional<std::vector<Color>>& newColors,
                          const std::vector<bool>& newStates, bool /*shouldReload*/) {
  baseColor_ = color;
  colors = newColors ? std::optional(repeatColors(*newColors, static_cast<std::int64_t>(content.size())))
                     : std::nullopt;
  // Without titles only the colours change; the former titles, buttons and states stay, and
  // emptying the list is left to `clearList`.
  if (content.empty()) {
    platform::foundation::log("ZAVButtonList setUp no content");
    return;
  }
  // A state list of the wrong length is dropped whole: three titles with two states start as three
  // tags switched on.
  states = newStates.size() == content.size() ? newStates : std::vector<bool>(content.size(), true);
  setContent(content);
}

void ZAVButtonList::toggleAll(bool isOn) {
  if (singleToggle) return;
  std::fill(states.begin(), states.end(), isOn);
  layoutTags();
}

std::optional<std::vector<bool>> ZAVButtonList::getStates() const {
  if (content_.empty()) return std::nullopt;
  return states;
}

void ZAVButtonList::clearList() {
  setContent({});
  states.clear();
  colors = std::vector<Color>{};
}

void ZAVButtonList::layoutSubviews() {
  View::layoutSubviews();
  layoutTags();
}

ZAVButtonList::Placement ZAVButtonList::place(double width) const {
  Placement placement;
  const double rowPitch = lineHeight + vertSpacing;
  double x = 0;
  double y = 0;
  for (const Button* button : buttons_) {
    const auto size = button->frame().size;
    // A tag cut in an earlier pass has a frame narrower than the list, so its natural width is
    // measured again; by its frame alone it would seem to fit.
    const double tagWidth = std::max(size.width, button->intrinsicContentSize().width + 2 * tagPadding);
    if (tagWidth > width) {
      // Too wide to share a row: it takes a row of its own, cut to the width.
      if (x != 0 || y != 0) y += rowPitch;
      placement.frames.emplace_back(0, y, width - tagPadding, size.height);
      y += rowPitch;
      x = 0;
      continue;
    }
    // With width 100, spacing 10 and tags of 40, 40 and 30, the first two start at 0 and 50; x is
    // then 100, and 100 + 30 exceeds the width, so the third opens a new row. A tag may end
    // exactly at the edge, as the gap after it is not counted.
    if (x + tagWidth > width) {
      x = 0;
      y += rowPitch;
    }
    placement.frames.emplace_back(x, y, size.width, size.height);
    x += tagWidth + tagSpacingX;
  }
  placement.height = y + lineHeight;
  return placement;
}

void ZAVButtonList::layoutTags() {
  const double width = bounds().width();
  if (width == 0) return;
  const Placement placement = place(width);
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    Button& button = *buttons_[index];
    const bool isOn = index < states.size() && states[index];
    button.setBackgroundColor(isOn ? onColor(static_cast<std::int64_t>(index)) : offColor);
    button.layer().setCornerRadius(lineHeight / 2);
    button.setClipsToBounds(true);
    button.setTag(static_cast<std::int64_t>(index));
    button.setFrame(placement.frames[index]);
  }
  intrinsicHeight = placement.height;
  invalidateIntrinsicContentSize();
}

platform::graphics::Size ZAVButtonList::sizeThatFits(platform::graphics::Size size) const {
  // Without a width nothing can flow, so the height of the last layout is given.
  if (size.width == 0) return {size.width, intrinsicHeight};
  return {size.width, place(size.width).height};
}

platform::graphics::Size ZAVButtonList::intrinsicContentSize() const {
  // Measured at the current width, so constraint layout need not wait for a layout pass.
  return {noIntrinsicMetric, sizeThatFits(bounds().size).height};
}

void ZAVButtonList::buttonPressed(Button& sender) {
  if (!isToggleable) return;
  const std::int64_t index = sender.tag();
  if (index < 0 || index >= static_cast<std::int64_t>(content_.size())) return;
  // With the flag set, the last title is a command and not a tag: of five titles, index 4 goes to
  // the delegate and changes no state.
  if (hasHiddenOptionsFlag_ && index == static_cast<std::int64_t>(content_.size()) - 1) {
    if (delegate != nullptr) delegate->ZAVButtonListPressedLastItem(*this, {content_.back()});
    layoutTags();
    return;
  }
  const auto position = static_cast<std::size_t>(index);
  if (!platform::foundation::check(position < states.size(), "a tag list keeps one state per title")) return;
  applyTagTap(states, position, {singleToggle, canToggleSingleOff, shouldChangeState});
  // Told after the tap is applied but before the layout, so the colours drawn next also take in
  // states the delegate changes.
  if (delegate != nullptr) delegate->ZAVButtonListPressed(*this, content_[position], index);
  layoutTags();
}

} // namespace quorin
