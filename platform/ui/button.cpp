/*
 * Chooses a button's title, colour and image for its current state and lays them out side by side.
 * The setters store values per state and, like a change of state, end in contentChanged, which
 * fills the label and image view and asks for layout. Measuring and layout then read those two
 * views, not the maps, so contentChanged must run before sizes are right. Setters and placing skip
 * work when nothing differs, which keeps reused rows cheap.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/layer_only_classes.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

// A button shows its title label and image view, which draw themselves.
[[maybe_unused]] const bool kButtonsAreLayerOnly = (declareLayerOnlyClass(typeid(Button)), true);

constexpr double kTitleFontSize = 15;
constexpr double kPressedAlpha = 0.4;
constexpr graphics::Color kSystemDisabledTitle = graphics::Color::fromRgb255(150, 150, 150);

// Rows set a button's content again on every fill, mostly as it was, and a layout pass mostly finds
// its parts where they stand: setting them again would repaint them and solve their tree anew.
// Within an animation block a change is always made, as it may take over a running animation.
bool unchanged(bool same) {
  return same && !Animator::shared().isRecording();
}

// Compares size and centre, with the centre worked out from the anchor point. A frame at (10, 20)
// sized 40 by 20 with anchor (0.5, 0.5) has its centre at (30, 30); if the part already has that
// centre and size, nothing is set.
void place(View& part, Rect frame) {
  const graphics::Point anchor = part.layer().anchorPoint();
  const graphics::Point center{frame.minX() + anchor.x * frame.width(),
                               frame.minY() + anchor.y * frame.height()};
  if (unchanged(part.bounds().size == frame.size && part.center() == center)) return;
  part.setFrame(frame);
}

void fade(View& part, double alpha) {
  if (unchanged(part.alpha() == alpha)) return;
  part.setAlpha(alpha);
}

} // namespace

Button::Button(ButtonType type, Rect frame)
    : Control(frame), type_(type), titleLabel_(new Label), imageView_(new ImageView) {
  titleLabel_->setFont(graphics::Font::system(kTitleFontSize));
  titleLabel_->setTextAlignment(TextAlignment::center);
  imageView_->setContentMode(ContentMode::scaleAspectFit);
  // The image goes in first, so the title lies above it where insets make them overlap.
  addSubview(imageView_);
  addSubview(titleLabel_);
  // Needs both parts in place; it hides them, as there is no title or image yet.
  contentChanged();
}

// Example: titles exist for normal, highlighted and selected, and the button is both highlighted
// and selected. The combined key has no entry, disabled is not part of the state, and selected is
// tried before highlighted, so the selected title wins.
template <typename T>
std::optional<T> Button::lookUp(const std::map<ControlStates, T>& values) const {
  // The exact state first, then its single parts by weight (disabled, selected, highlighted),
  // then normal.
  const ControlStates current = state();
  if (auto found = values.find(current); found != values.end()) return found->second;
  for (ControlState part : {ControlState::disabled, ControlState::selected, ControlState::highlighted}) {
    if ((current & bits(part)) == 0) continue;
    if (auto found = values.find(bits(part)); found != values.end()) return found->second;
  }
  if (auto found = values.find(0); found != values.end()) return found->second;
  return std::nullopt;
}

// No title removes the state's entry, so the state falls back to others again. An empty string is
// stored as an entry: it ends the fallback, and the label is hidden while it is current.
void Button::setTitle(std::optional<std::string> title, ControlState state) {
  // A row set up again with its own title: nothing to measure or lay out anew.
  if (const auto found = titles_.find(bits(state));
      title ? found != titles_.end() && found->second == *title : found == titles_.end())
    return;
  if (title)
    titles_[bits(state)] = std::move(*title);
  else
    titles_.erase(bits(state));
  contentChanged();
  // Comes after contentChanged, so the new title is already in place when the change is announced.
  announceAccessibleChange(*this, AccessibleChange::name);
}

std::optional<std::string> Button::title(ControlState state) const {
  auto found = titles_.find(bits(state));
  return found == titles_.end() ? std::nullopt : std::optional(found->second);
}

void Button::setTitleColor(std::optional<graphics::Color> color, ControlState state) {
  // Comparing the optionals also covers a state that has no colour and is given none.
  if (titleColor(state) == color) return; // a row set up again with its own colour
  if (color)
    titleColors_[bits(state)] = *color;
  else
    titleColors_.erase(bits(state));
  contentChanged();
}

std::optional<graphics::Color> Button::titleColor(ControlState state) const {
  auto found = titleColors_.find(bits(state));
  return found == titleColors_.end() ? std::nullopt : std::optional(found->second);
}

void Button::setImage(std::optional<graphics::Image> image, ControlState state) {
  // A row set up again with its own icon: nothing to measure or draw anew.
  if (const auto found = images_.find(bits(state));
      image ? found != images_.end() && found->second.isCopyOf(*image) : found == images_.end())
    return;
  if (image)
    images_[bits(state)] = std::move(*image);
  else
    images_.erase(bits(state));
  contentChanged();
  // An image can carry a spoken name, so changing it may change the button's accessible name as
  // well.
  announceAccessibleChange(*this, AccessibleChange::name);
}

std::optional<graphics::Image> Button::image(ControlState state) const {
  auto found = images_.find(bits(state));
  return found == images_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Button::currentTitle() const {
  return lookUp(titles_);
}

// A stored colour wins, including the normal one reached by fallback: a disabled system button
// with a normal title colour keeps that colour and does not turn grey.
graphics::Color Button::currentTitleColor() const {
  if (auto color = lookUp(titleColors_)) return *color;
  if (type_ == ButtonType::custom) return graphics::Color::white();
  return isEnabled() ? tintColor() : kSystemDisabledTitle;
}

// Just the automatic mode is turned into a template; an image with an explicit rendering mode
// keeps it, even on a system button.
std::optional<graphics::Image> Button::currentImage() const {
  auto image = lookUp(images_);
  if (image && type_ == ButtonType::system && image->renderingMode() == graphics::RenderingMode::automatic)
    return image->withRenderingMode(graphics::RenderingMode::alwaysTemplate);
  return image;
}

void Button::contentChanged() {
  const auto title = currentTitle();
  titleLabel_->setText(title.value_or(""));
  titleLabel_->setTextColor(currentTitleColor());
  // The hidden flags decide whether a part takes up room: titleSize and imageSize give zero for a
  // hidden part.
  titleLabel_->setHidden(!title || title->empty());
  const auto image = currentImage();
  imageView_->setImage(image);
  imageView_->setHidden(!image || image->isEmpty());
  const double contentAlpha = type_ == ButtonType::system && isHighlighted() ? kPressedAlpha : 1.0;
  // The parts are faded rather than the button, so its background keeps its full strength while
  // pressed.
  fade(*titleLabel_, contentAlpha);
  fade(*imageView_, contentAlpha);
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  update();
}

void Button::stateDidChange() {
  contentChanged();
}

// A colour does not alter any size, so no layout is asked for.
void Button::tintColorDidChange() {
  titleLabel_->setTextColor(currentTitleColor());
}

void Button::setContentEdgeInsets(graphics::EdgeInsets insets) {
  contentInsets_ = insets;
  // Content insets are part of the intrinsic size. The title and image insets below are not, so
  // their setters ask for layout alone.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void Button::setTitleEdgeInsets(graphics::EdgeInsets insets) {
  titleInsets_ = insets;
  setNeedsLayout();
}

void Button::setImageEdgeInsets(graphics::EdgeInsets insets) {
  imageInsets_ = insets;
  setNeedsLayout();
}

Size Button::titleSize() const {
  return titleLabel_->isHidden() ? Size{0, 0} : titleLabel_->sizeThatFits({0, 0});
}

// Uses the image's natural size, not the view's frame, so an earlier scaled layout does not affect
// the measurement.
Size Button::imageSize() const {
  return imageView_->isHidden() || !imageView_->image() ? Size{0, 0} : imageView_->image()->size();
}

// With insets of 4 above and below and 6 at the sides, a 20 by 20 image and an 18 by 16 title:
// width 6 + 20 + 18 + 6 = 50, height 4 + 20 + 4 = 28.
Size Button::intrinsicContentSize() const {
  const Size title = titleSize();
  const Size image = imageSize();
  return {contentInsets_.left + image.width + title.width + contentInsets_.right,
          contentInsets_.top + std::max(image.height, title.height) + contentInsets_.bottom};
}

// The offered size is ignored; fitting into less room is left to layoutSubviews.
Size Button::sizeThatFits(Size) const {
  return intrinsicContentSize();
}

void Button::layoutSubviews() {
  Control::layoutSubviews();
  const Rect content = bounds().insetBy(contentInsets_);
  Size image = imageSize();
  // Also guards the divisions below against an image without width or height.
  if (image.width > 0 && image.height > 0) {
    // Too wide or too tall: scale the image down into the content, proportions kept.
    const double scale = std::min(
        {1.0, std::max(content.width(), 0.0) / image.width, std::max(content.height(), 0.0) / image.height});
    image = {image.width * scale, image.height * scale};
  }
  Size title = titleSize();
  // The image takes its width first and the title gets what is left, down to nothing.
  title.width = std::min(title.width, std::max(0.0, content.width() - image.width));
  title.height = std::min(title.height, std::max(0.0, content.height()));
  // Image and title are centred as one group: 20 and 30 wide in a content 200 wide, the image
  // starts at 100 - 25 = 75 and the title at 95.
  const double startX = content.midX() - (image.width + title.width) / 2;
  // The insets apply after the position is worked out, so moving the image does not push the
  // title.
  place(*imageView_,
        Rect{startX, content.midY() - image.height / 2, image.width, image.height}.insetBy(imageInsets_));
  place(*titleLabel_,
        Rect{startX + image.width, content.midY() - title.height / 2, title.width, title.height}.insetBy(
            titleInsets_));
}

} // namespace platform::ui
