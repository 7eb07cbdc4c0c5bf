/*
 * Shows one navigation item at a time: its buttons and custom views as subviews, its title drawn
 * by the bar itself. A change of the item or of one of its buttons leads to `rebuild`, which
 * reuses the views that still fit, lets go of the others and asks for layout and drawing.
 * `layoutSubviews` then places the views, and `titleRect` reads their frames to find the room left
 * for the title, so it is right only after layout. Colours are resolved at drawing, from the
 * appearance and whether it is dark.
 */
#include "platform/ui/navigation_bar.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>

#include "platform/ui/accessibility.h"
#include "platform/ui/appearance.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {
namespace {

constexpr double kEdgeMargin = 8;
constexpr double kItemPadding = 8;
constexpr double kBarItemDisabledAlpha = 0.35;
constexpr double kTranslucentAlpha = 0.94;
const graphics::Color kLightBar{0.97, 0.97, 0.97};
const graphics::Color kDarkBar{0.07, 0.07, 0.07};
const graphics::Color kDefaultShadow = graphics::Color::black().withAlpha(0.3);

// A bar image is shown at its own size, or scaled down to fit the title row with some padding.
graphics::Size fittedInBar(graphics::Size size) {
  constexpr double kTallest = NavigationBar::height - 2 * kItemPadding;
  if (size.height <= kTallest || size.height <= 0) return size;
  // Both sides take the same scale, so the proportions stay: an image twice as tall as `kTallest`
  // is shown at half its width too.
  const double scale = kTallest / size.height;
  return {size.width * scale, kTallest};
}

graphics::Font titleFontOf(const NavigationBarAppearance& appearance) {
  return appearance.titleFont ? *appearance.titleFont
                              : graphics::Font::system(17, graphics::FontWeight::semibold);
}

// One bar button: its image (tinted when a template) or its title, pressed by a tap.
class BarItemView : public View {
public:
  BarItemView(std::shared_ptr<BarButtonItem> item, std::string prefix)
      : item_(std::move(item)), prefix_(std::move(prefix)) {
    // The recognizer holds the item weakly, and the lock keeps it alive while its action runs,
    // even if that action makes the bar drop this view and its item.
    addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>([item = std::weak_ptr(item_)](GestureRecognizer& tap) {
          if (tap.state() != GestureRecognizer::State::ended) return;
          if (auto pressed = item.lock()) pressed->perform();
        }));
    refresh();
  }

  /// Shows the item as it is now.
  void refresh() {
    setAlpha(item_->isEnabled() ? 1 : kBarItemDisabledAlpha);
    // Drawn, not shown by a label: a screen reader is told its title or its glyph's word.
    AccessibleTraits traits = static_cast<AccessibleTraits>(AccessibleTrait::button);
    if (!item_->isEnabled()) traits |= static_cast<AccessibleTraits>(AccessibleTrait::notEnabled);
    setAccessibility(*this, {.label = spokenTitle(), .traits = traits});
    update();
  }

  // The first that applies wins: the item's own width, taken without padding, then the image, then
  // the text with its prefix. An image 20 wide that needs no scaling gives 20 + 2 * 8 = 36.
  double preferredWidth() const {
    if (item_->width() > 0) return item_->width();
    if (item_->image()) return fittedInBar(item_->image()->size()).width + 2 * kItemPadding;
    const QFontMetricsF metrics(BarButtonItem::fontFor(item_->titleFont(), item_->style()).qFont());
    return metrics.horizontalAdvance(QString::fromStdString(text())) + 2 * kItemPadding;
  }

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override {
    (void)rect;
    // The item's own tint goes before the one of the view. It colours the title as well as the
    // image.
    const graphics::Color tint = item_->tintColor() ? *item_->tintColor() : tintColor();
    const QRectF area = bounds().toQt();
    if (item_->image()) {
      const graphics::Image shown = item_->image()->forDisplay(tint);
      const graphics::Size size = fittedInBar(shown.size());
      const QRectF target(area.center().x() - size.width / 2, area.center().y() - size.height / 2, size.width,
                          size.height);
      painter.drawImage(target, shown.pixels());
      return;
    }
    painter.setFont(BarButtonItem::fontFor(item_->titleFont(), item_->style()).qFont());
    painter.setPen(tint.toQColor());
    painter.drawText(area, Qt::AlignCenter, QString::fromStdString(text()));
  }

private:
  std::string text() const { return prefix_ + item_->title().value_or(""); }
  // Leaves the prefix out, so the back button is spoken by its title without the drawn arrow. An
  // item with neither name, image nor title gives an empty string.
  std::string spokenTitle() const {
    if (item_->spokenName()) return *item_->spokenName();
    if (item_->image()) return std::string(item_->image()->spokenName());
    return item_->title().value_or("");
  }

  std::shared_ptr<BarButtonItem> item_;
  std::string prefix_;
};

// Custom views keep the width their frame already has, so they must be sized before the bar lays
// them out.
double widthOf(View* view) {
  if (auto* itemView = dynamic_cast<BarItemView*>(view)) return itemView->preferredWidth();
  return view->frame().width();
}

// Lets go of a view the bar made or showed: custom views go back to their items, the bar's own
// are deleted once the current event is over (an item's action may be running in one of them).
void releaseView(View* view) {
  if (!view) return;
  // Taken out at once, so the view is gone from the bar even while its deletion waits.
  view->removeFromSuperview();
  if (dynamic_cast<BarItemView*>(view)) view->deleteLater();
}

} // namespace

void NavigationBarAppearance::configureWithDefaultBackground() {
  *this = NavigationBarAppearance{};
}

void NavigationBarAppearance::configureWithOpaqueBackground() {
  *this = NavigationBarAppearance{};
  background = Background::opaque;
}

void NavigationBarAppearance::configureWithTransparentBackground() {
  *this = NavigationBarAppearance{};
  background = Background::transparent;
}

// None means that nothing is filled. A set colour is used with its own alpha; only the system
// colour is thinned, so a default light bar gets 0.97 grey at alpha 0.94 and an opaque one the
// same grey at 1.
std::optional<graphics::Color> NavigationBarAppearance::resolvedBackground(bool dark) const {
  if (background == Background::transparent) return std::nullopt;
  if (backgroundColor) return backgroundColor;
  const graphics::Color system = dark ? kDarkBar : kLightBar;
  return background == Background::default_ ? system.withAlpha(kTranslucentAlpha) : system;
}

std::optional<graphics::Color> NavigationBarAppearance::resolvedShadow() const {
  if (background == Background::transparent) return std::nullopt;
  const graphics::Color shadow = shadowColor ? *shadowColor : kDefaultShadow;
  // A shadow colour with alpha 0 is the way to have no line under a bar that still has a
  // background.
  if (shadow.alpha() <= 0) return std::nullopt;
  return shadow;
}

graphics::Color NavigationBarAppearance::resolvedTitleColor(bool dark) const {
  if (titleColor) return *titleColor;
  return dark ? graphics::Color::white() : graphics::Color::black();
}

NavigationBar::NavigationBar() : View(graphics::Rect{0, 0, 0, height}) {}

NavigationBar::~NavigationBar() = default;

void NavigationBar::setStandardAppearance(NavigationBarAppearance appearance) {
  standard_ = std::move(appearance);
  rebuild();
}

void NavigationBar::setScrollEdgeAppearance(std::optional<NavigationBarAppearance> appearance) {
  scrollEdge_ = std::move(appearance);
}

void NavigationBar::setCompactAppearance(std::optional<NavigationBarAppearance> appearance) {
  compact_ = std::move(appearance);
}

void NavigationBar::setTranslucent(bool translucent) {
  translucent_ = translucent;
  update();
}

void NavigationBar::show(NavigationItem* item, std::optional<std::string> backTitle,
                         std::function<void()> backAction) {
  item_ = item;
  backTitle_ = std::move(backTitle);
  backAction_ = std::move(backAction);
  if (item_) {
    // The handler stays on an item after the bar moves on to another, so it compares before it
    // rebuilds; the captured `item` is only compared, never read through. The QPointer covers a
    // bar deleted before the item.
    item_->setChangeHandler([bar = QPointer<NavigationBar>(this), item] {
      if (bar && bar->item_ == item) bar->rebuild();
    });
  }
  rebuild();
}

std::string NavigationBar::displayedTitle() const {
  return item_ ? item_->title() : std::string();
}

std::optional<std::string> NavigationBar::backButtonTitle() const {
  // A title may be set while the button is hidden, by the item or by its left buttons; then there
  // is none to report.
  if (!backButton_) return std::nullopt;
  return backTitle_;
}

View* NavigationBar::viewForItem(const BarButtonItem& item) const {
  for (const auto* side : {&left_, &right_})
    for (const auto& [view, shown] : *side)
      if (shown.get() == &item) return view;
  return nullptr;
}

bool NavigationBar::pressBackButton() {
  // Goes through the same item as a tap does, so both run the bar's current action.
  if (!backButton_ || !backItem_) return false;
  backItem_->perform();
  return true;
}

double NavigationBar::heightFor(const NavigationItem* item) {
  // The search bar adds its height below the title row. A null item gives the plain height.
  return height + (item && item->searchBar() ? SearchBar::defaultHeight : 0);
}

View* NavigationBar::makeItemView(const std::shared_ptr<BarButtonItem>& item) {
  // Captures the item's plain pointer: a shared one, held by a handler the item itself keeps,
  // would keep the item alive for good. The lookup makes a change of an item that is no longer
  // shown do nothing.
  item->setChangeHandler([bar = QPointer<NavigationBar>(this), shown = item.get()] {
    if (bar && bar->viewForItem(*shown)) bar->rebuild();
  });
  View* view = item->customView() ? item->customView() : new BarItemView(item, "");
  addSubview(view);
  return view;
}

void NavigationBar::updateBackButton(bool wanted) {
  // Kept while the title is the same, so a rebuild in the middle of a press does not replace the
  // button under the finger. `wanted` must imply that `backTitle_` is set, since it is read below
  // without a check; `rebuild` sees to that.
  if (wanted && backButton_ && backItem_->title() == backTitle_) return;
  releaseView(backButton_);
  backButton_ = nullptr;
  backItem_.reset();
  if (!wanted) return;
  // The action is the bar's current one when pressed, so a kept button never runs an old one.
  backItem_ = std::make_shared<BarButtonItem>(*backTitle_, BarButtonItem::Style::plain,
                                              [bar = QPointer<NavigationBar>(this)](BarButtonItem&) {
                                                if (!bar) return;
                                                // Copied before the call, since the action may lead
                                                // to `show`, which replaces `backAction_` while it
                                                // is still running.
                                                if (const auto action = bar->backAction_) action();
                                              });
  // The arrow is a prefix of the view and not part of the item's title, which is compared with
  // `backTitle_` on the next rebuild.
  backButton_ = new BarItemView(backItem_, "\u2039 ");
  addSubview(backButton_);
}

// Takes the item's view out of `previous`, so that `rebuild` does not release it with the rest. An
// item that gained, lost or changed its custom view no longer matches its old entry and gets its
// view made anew. A kept button is refreshed, as its title or state may be what changed.
View* NavigationBar::itemView(const std::shared_ptr<BarButtonItem>& item, ItemViews& previous) {
  const auto kept = std::ranges::find_if(previous, [&](const auto& entry) {
    if (entry.second != item) return false;
    if (item->customView()) return entry.first == item->customView();
    return dynamic_cast<BarItemView*>(entry.first) != nullptr;
  });
  if (kept == previous.end()) return makeItemView(item);
  View* view = kept->first;
  previous.erase(kept);
  if (auto* own = dynamic_cast<BarItemView*>(view)) own->refresh();
  return view;
}

void NavigationBar::rebuild() {
  ItemViews previous = std::move(left_);
  // Both sides go into one list, so an item moved from left to right keeps its view.
  previous.insert(previous.end(), right_.begin(), right_.end());
  left_.clear();
  right_.clear();
  // Decided before the left items, which look at `backButton_`: when there is one, they are shown
  // only if they supplement it. An item with left buttons that do not supplement it therefore
  // shows them and no back button.
  updateBackButton(item_ && backTitle_ && !item_->hidesBackButton() &&
                   (item_->leftBarButtonItems().empty() || item_->leftItemsSupplementBackButton()));
  if (item_) {
    if (!backButton_ || item_->leftItemsSupplementBackButton())
      for (const auto& item : item_->leftBarButtonItems())
        left_.emplace_back(itemView(item, previous), item);
    for (const auto& item : item_->rightBarButtonItems())
      right_.emplace_back(itemView(item, previous), item);
  }
  for (const auto& [view, item] : previous)
    releaseView(view);
  View* const titleView = item_ ? item_->titleView() : nullptr;
  // An unchanged title view stays where it is in the view tree; the search bar below is treated
  // the same way.
  if (titleView_ != titleView) {
    if (titleView_) titleView_->removeFromSuperview();
    titleView_ = titleView;
    if (titleView_) addSubview(titleView_);
  }
  View* const searchBar = item_ ? item_->searchBar() : nullptr;
  if (searchBar_ != searchBar) {
    if (searchBar_) searchBar_->removeFromSuperview(); // the item owns it again
    searchBar_ = searchBar;
    if (searchBar_) addSubview(searchBar_);
  }
  if (superview()) superview()->setNeedsLayout(); // the bar's height may have changed
  setNeedsLayout();
  update();
}

void NavigationBar::layoutSubviews() {
  View::layoutSubviews();
  const graphics::Rect area = titleRow();
  if (searchBar_) searchBar_->setFrame({area.minX(), area.maxY(), area.width(), SearchBar::defaultHeight});
  auto place = [&](View* view, double x, double width) {
    // The bar's own buttons fill the height of the row, which makes all of it pressable; custom
    // views keep their height and are centred.
    const double viewHeight = dynamic_cast<BarItemView*>(view) ? area.height() : view->frame().height();
    view->setFrame({x, area.minY() + (area.height() - viewHeight) / 2, width, viewHeight});
  };
  double leading = area.minX() + kEdgeMargin;
  if (backButton_) {
    const double width = widthOf(backButton_);
    place(backButton_, leading, width);
    leading += width;
  }
  for (const auto& [view, item] : left_) {
    const double width = widthOf(view);
    place(view, leading, width);
    leading += width;
  }
  // Right items are placed from the edge inwards, so the first in the list is the outermost. In a
  // bar 320 wide, items of 36 and 50 start at 320 - 8 - 36 = 276 and at 226.
  double trailing = area.maxX() - kEdgeMargin;
  for (const auto& [view, item] : right_) {
    const double width = widthOf(view);
    trailing -= width;
    place(view, trailing, width);
  }
  if (titleView_) {
    const graphics::Size size = titleView_->frame().size;
    titleView_->setFrame(
        {area.midX() - size.width / 2, area.midY() - size.height / 2, size.width, size.height});
  }
}

graphics::Rect NavigationBar::titleRow() const {
  const graphics::Rect area = bounds();
  // Stays at the top when the bar is taller for a search bar, and shrinks with a bar lower than
  // `height`.
  return {area.minX(), area.minY(), area.width(), std::min(area.height(), height)};
}

// The title is centred in the whole row and moved only as far as the buttons demand. With a row of
// 320, a back button ending at 100 and a right item starting at 276, the room is 108 to 268. A
// title 120 wide would start at 100 and is moved to 108; one 200 wide is cut to 160 and also
// starts at 108.
graphics::Rect NavigationBar::titleRect() const {
  if (!item_ || titleView_ || item_->title().empty()) return {};
  const graphics::Rect row = titleRow();
  double leading = row.minX();
  double trailing = row.maxX();
  if (backButton_) leading = std::max(leading, backButton_->frame().maxX() + kEdgeMargin);
  for (const auto& [view, item] : left_)
    leading = std::max(leading, view->frame().maxX() + kEdgeMargin);
  for (const auto& [view, item] : right_)
    trailing = std::min(trailing, view->frame().minX() - kEdgeMargin);
  const QFontMetricsF metrics(titleFontOf(standard_).qFont());
  // Buttons that meet or overlap leave no room, not a negative one.
  const double room = std::max(0.0, trailing - leading);
  // Rounded up, so that a title with a fractional width is not elided for want of part of a point.
  const double width =
      std::min(std::ceil(metrics.horizontalAdvance(QString::fromStdString(item_->title()))), room);
  // The inner max keeps the upper bound from falling below the lower one when there is no room;
  // `std::clamp` is undefined for bounds in the wrong order.
  const double x = std::clamp(row.midX() - width / 2, leading, std::max(leading, trailing - width));
  return {x, row.minY(), width, row.height()};
}

void NavigationBar::draw(QPainter& painter, const graphics::Rect& rect) {
  (void)rect;
  const bool dark = Appearance::current().isDark();
  const graphics::Rect area = bounds();
  if (auto fill = standard_.resolvedBackground(dark)) {
    // Without translucency a fill becomes fully opaque, 0.94 turning into 1, but one with alpha 0
    // stays invisible.
    const graphics::Color shown = translucent_ ? *fill : fill->withAlpha(fill->alpha() > 0 ? 1.0 : 0.0);
    painter.fillRect(area.toQt(), shown.toQColor());
  }
  // The line lies inside the bar's last point and is painted after the fill, which would cover it
  // otherwise.
  if (auto shadow = standard_.resolvedShadow())
    painter.fillRect(QRectF(area.minX(), area.maxY() - 1, area.width(), 1), shadow->toQColor());
  if (!item_ || titleView_ || item_->title().empty()) return;
  const QFont font = titleFontOf(standard_).qFont();
  const graphics::Rect place = titleRect();
  painter.setFont(font);
  painter.setPen(standard_.resolvedTitleColor(dark).toQColor());
  const QString title =
      QFontMetricsF(font).elidedText(QString::fromStdString(item_->title()), Qt::ElideRight, place.width());
  painter.drawText(place.toQt(), Qt::AlignCenter, title);
}

} // namespace platform::ui
