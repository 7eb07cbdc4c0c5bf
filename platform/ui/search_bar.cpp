/*
 * Arranges a rounded text field with a magnifier and an optional cancel button, and paints the
 * bar's background behind them. The bar is its field's delegate and passes editing events on to
 * its own delegate, with itself as the sender. Default text attributes are shared by all bars and
 * carry a generation number; a bar compares it with the one it last applied, at construction and
 * at every layout, so a change reaches an existing bar at its next layout.
 */
#include "platform/ui/search_bar.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/whole_pixels.h"

namespace platform::ui {

using graphics::Color;
using graphics::Rect;

namespace {

constexpr double kFieldMarginX = 8;
constexpr double kFieldMarginY = 10;
constexpr double kFieldCornerRadius = 10;
constexpr double kIconSide = 16;
constexpr double kIconInset = 8;
// 8 + 16 + 6 = 30: the text starts 6 points after the magnifier.
constexpr double kTextInset = kIconInset + kIconSide + 6;
// Includes the gap to the field, so the button itself is 72 - 8 = 64 wide.
constexpr double kCancelWidth = 72;
constexpr double kCancelAnimationSeconds = 0.25;
constexpr Color kFieldColor = Color::fromRgb255(118, 118, 128, 0.12);
constexpr Color kIconColor = Color::fromRgb255(142, 142, 147);

struct DefaultAttributes {
  std::optional<SearchBar::TextAttributes> attributes;
  std::uint64_t generation = 0;
};

DefaultAttributes& defaults() {
  static DefaultAttributes shared;
  return shared;
}

// A ring with a handle, drawn once in the standard grey; screens switch it to a template to
// tint it.
graphics::Image magnifier() {
  constexpr int kScale = 2;
  QImage pixels(static_cast<int>(kIconSide) * kScale, static_cast<int>(kIconSide) * kScale,
                QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  QPainter painter(&pixels);
  painter.setRenderHint(QPainter::Antialiasing);
  // Coordinates below are in points on a 32 by 32 pixel image. With the 2-point pen the handle
  // reaches 15.5, just inside the 16-point side.
  painter.scale(kScale, kScale);
  painter.setPen(QPen(kIconColor.toQColor(), 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(QRectF(1.5, 1.5, 10, 10));
  painter.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
  painter.end();
  return graphics::Image(pixels, kScale).withRenderingMode(graphics::RenderingMode::alwaysOriginal);
}

} // namespace

// The field leaves room for the magnifier at its leading edge.
class SearchBar::Field : public TextField {
public:
  using TextField::TextField;
  // A 200-point field gives text from 30 with a width of 162; below 38 points the width stops at
  // zero instead of going negative.
  Rect textRect(const Rect& bounds) const override {
    return {bounds.minX() + kTextInset, bounds.minY(),
            std::max(0.0, bounds.width() - kTextInset - kIconInset), bounds.height()};
  }
};

SearchBar::SearchBar(Rect frame)
    : View(frame), field_(new Field), icon_(new ImageView(magnifier())),
      cancel_(new Button(ButtonType::system)) {
  field_->setBackgroundColor(kFieldColor);
  field_->layer().setCornerRadius(kFieldCornerRadius);
  field_->setDelegate(this);
  icon_->setUserInteractionEnabled(false);
  field_->addSubview(icon_);
  addSubview(field_);
  cancel_->setTitle("Cancel");
  cancel_->setHidden(true);
  // Reads `delegate_` at the time of the click, so a delegate set or cleared later is respected.
  cancel_->addTarget(this, ControlEvent::touchUpInside, [this](Control&) {
    if (delegate_) delegate_->searchBarCancelButtonClicked(*this);
  });
  addSubview(cancel_);
  applyDefaultTextAttributes();
}

SearchBar::~SearchBar() {
  // The field is a subview and outlives this destructor's body, so a late editing callback would
  // otherwise reach a bar already partly destroyed.
  field_->setDelegate(nullptr);
}

std::string SearchBar::text() const {
  return field_->text();
}

void SearchBar::setText(const std::string& text) {
  field_->setText(text);
}

void SearchBar::setShowsCancelButton(bool shows, bool animated) {
  if (shows == showsCancelButton_) return;
  showsCancelButton_ = shows;
  cancel_->setHidden(!shows);
  // Without this mark `layoutIfNeeded` would have nothing to do. Running it inside the animation
  // block is what makes the frames glide; the button's visibility switches at once.
  setNeedsLayout();
  if (animated)
    View::animate(kCancelAnimationSeconds, [this] { layoutIfNeeded(); });
  else
    layoutIfNeeded();
}

void SearchBar::setBackgroundImage(std::optional<graphics::Image> image) {
  backgroundImage_ = std::move(image);
  update();
}

void SearchBar::setBarTintColor(std::optional<Color> color) {
  barTintColor_ = color;
  update();
}

void SearchBar::setInputAccessoryView(View* view) {
  field_->setInputAccessoryView(view);
}

void SearchBar::setDefaultTextAttributes(graphics::Font font, Color color) {
  DefaultAttributes& shared = defaults();
  shared.attributes = TextAttributes{std::move(font), color};
  ++shared.generation;
}

const std::optional<SearchBar::TextAttributes>& SearchBar::defaultTextAttributes() {
  return defaults().attributes;
}

void SearchBar::applyDefaultTextAttributes() {
  const DefaultAttributes& shared = defaults();
  // Until defaults are set the field keeps its own font and colour. Once a generation is applied,
  // later layouts leave the field alone.
  if (appliedAttributes_ == shared.generation || !shared.attributes) return;
  appliedAttributes_ = shared.generation;
  field_->setFont(shared.attributes->font);
  field_->setTextColor(shared.attributes->color);
}

graphics::Size SearchBar::intrinsicContentSize() const {
  return {noIntrinsicMetric, defaultHeight};
}

void SearchBar::layoutSubviews() {
  View::layoutSubviews();
  applyDefaultTextAttributes();
  const Rect area = bounds().insetBy({kFieldMarginY, kFieldMarginX, kFieldMarginY, kFieldMarginX});
  const double cancelRoom = showsCancelButton_ ? kCancelWidth : 0;
  field_->setFrame({area.minX(), area.minY(), std::max(0.0, area.width() - cancelRoom), area.height()});
  icon_->setFrame({kIconInset, (area.height() - kIconSide) / 2, kIconSide, kIconSide});
  // For a bar 320 wide the area runs from 8 to 312. With the button, the field ends at 240 and the
  // button spans 248 to 312; without it, the button has no width and sits at 320, the bar's right
  // edge, from where it slides in.
  cancel_->setFrame({area.maxX() - cancelRoom + kFieldMarginX, area.minY(),
                     std::max(0.0, cancelRoom - kFieldMarginX), area.height()});
}

void SearchBar::draw(QPainter& painter, const Rect&) {
  // The image wins over the tint colour; with neither, nothing is painted here.
  if (backgroundImage_ && !backgroundImage_->isEmpty()) {
    const QImage shown = backgroundImage_->forDisplay(tintColor()).pixels();
    // A bar's one-colour background stretched over whole pixels is a fill: stretching samples the
    // one pixel for each of them, at a cost the bar's every repaint paid.
    if (shown.size() == QSize(1, 1) && qAlpha(shown.pixel(0, 0)) == 255 && painter.opacity() == 1 &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver && onWholePixels(painter, bounds()))
      painter.fillRect(bounds().toQt(), QColor::fromRgb(shown.pixel(0, 0)));
    else
      painter.drawImage(bounds().toQt(), shown);
  } else if (barTintColor_) {
    painter.fillRect(bounds().toQt(), barTintColor_->toQColor());
  }
}

// Without a delegate, editing is allowed.
bool SearchBar::textFieldShouldBeginEditing(TextField&) {
  return !delegate_ || delegate_->searchBarShouldBeginEditing(*this);
}

void SearchBar::textFieldDidBeginEditing(TextField&) {
  if (delegate_) delegate_->searchBarTextDidBeginEditing(*this);
}

void SearchBar::textFieldDidEndEditing(TextField&) {
  if (delegate_) delegate_->searchBarTextDidEndEditing(*this);
}

void SearchBar::textFieldDidChange(TextField& field) {
  if (delegate_) delegate_->textDidChange(*this, field.text());
}

bool SearchBar::textFieldShouldReturn(TextField&) {
  if (delegate_) delegate_->searchBarSearchButtonClicked(*this);
  return true;
}

} // namespace platform::ui
