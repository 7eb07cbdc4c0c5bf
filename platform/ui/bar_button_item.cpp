/*
 * Holds what a bar button shows and the action it runs. Setters store the new value first and then
 * call the change handler, so a bar that reads the item from its handler sees the new state.
 */
#include "platform/ui/bar_button_item.h"

#include "platform/ui/view.h"

namespace platform::ui {

BarButtonItem::BarButtonItem(std::string title, Style style, Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(graphics::Image image, Style style, Action action)
    : image_(std::move(image)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(View* customView) : customView_(customView) {}

// The QPointer turns null when the view is destroyed elsewhere, so it is not deleted twice; a view
// with a superview is left to that one.
BarButtonItem::~BarButtonItem() {
  // A custom view that no bar took is still ours.
  if (customView_ && !customView_->superview()) delete customView_.data();
}

void BarButtonItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void BarButtonItem::setImage(std::optional<graphics::Image> image) {
  image_ = std::move(image);
  changed();
}

void BarButtonItem::setStyle(Style style) {
  style_ = style;
  changed();
}

void BarButtonItem::setTintColor(std::optional<graphics::Color> color) {
  tintColor_ = color;
  changed();
}

void BarButtonItem::setTitleFont(std::optional<graphics::Font> font) {
  titleFont_ = std::move(font);
  changed();
}

void BarButtonItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

void BarButtonItem::setWidth(double width) {
  width_ = width;
  changed();
}

void BarButtonItem::perform() {
  if (enabled_ && action_) action_(*this);
}

// Setters don't compare old and new, so setting the same title again calls the handler too.
void BarButtonItem::changed() {
  if (changed_) changed_();
}

// A given font wins over the style: `done` is semibold only when no font is set.
graphics::Font BarButtonItem::fontFor(const std::optional<graphics::Font>& font, Style style) {
  if (font) return *font;
  return graphics::Font::system(17, style == Style::done ? graphics::FontWeight::semibold
                                                         : graphics::FontWeight::regular);
}

} // namespace platform::ui
