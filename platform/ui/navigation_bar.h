#pragma once

// The bar at the top of a navigation controller: the top controller's title (or title view) in
// the middle, its left items (or a back button) on the leading side and its right items on the
// trailing side. How the bar looks comes from a `NavigationBarAppearance`: a default (slightly
// see-through system colour), opaque or transparent background, a hairline shadow along the
// bottom edge and the title's colour and font. The bar keeps a standard, a scroll-edge and a
// compact appearance as the platform does; on the desktop it always draws the standard one. An
// item with a search bar shows it as a second row under the title row.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace platform::ui {

struct NavigationBarAppearance {
  enum class Background : std::uint8_t { default_, opaque, transparent };

  /// System colours with a shadow, see-through a little.
  void configureWithDefaultBackground();
  /// System colours with a shadow, fully opaque.
  void configureWithOpaqueBackground();
  /// No background and no shadow.
  void configureWithTransparentBackground();

  /// The fill that is drawn; none for a transparent background.
  std::optional<graphics::Color> resolvedBackground(bool dark) const;
  /// The hairline along the bottom edge; none when there is no shadow.
  std::optional<graphics::Color> resolvedShadow() const;
  graphics::Color resolvedTitleColor(bool dark) const;

  Background background = Background::default_;
  /// Replaces the system background colour (not drawn when transparent).
  std::optional<graphics::Color> backgroundColor;
  /// Replaces the system shadow colour; clear hides the shadow.
  std::optional<graphics::Color> shadowColor;
  std::optional<graphics::Color> titleColor;
  std::optional<graphics::Color> largeTitleColor;
  std::optional<graphics::Font> titleFont;
};

class NavigationBar : public View {
public:
  /// The height of the title row in points; an item's search bar adds its own under it.
  static constexpr double height = 50;
  /// The height the bar takes to show `item`.
  static double heightFor(const NavigationItem* item);

  NavigationBar();
  ~NavigationBar() override;

  const NavigationBarAppearance& standardAppearance() const { return standard_; }
  void setStandardAppearance(NavigationBarAppearance appearance);
  /// None means the standard appearance.
  const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
  void setScrollEdgeAppearance(std::optional<NavigationBarAppearance> appearance);
  const std::optional<NavigationBarAppearance>& compactAppearance() const { return compact_; }
  void setCompactAppearance(std::optional<NavigationBarAppearance> appearance);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool translucent);

  /// Shows `item` (null shows an empty bar). With a `backTitle`, a back button with that text
  /// stands on the leading side unless the item hides it or replaces it with left items;
  /// pressing it runs `backAction`. The navigation controller calls this.
  void show(NavigationItem* item, std::optional<std::string> backTitle, std::function<void()> backAction);

  /// What the bar shows, for callers that check it.
  std::string displayedTitle() const;
  std::optional<std::string> backButtonTitle() const;
  /// The view that shows the back button; null when none is shown.
  View* backButtonView() const { return backButton_; }
  /// The view that shows `item`; null when the bar does not show it.
  View* viewForItem(const BarButtonItem& item) const;
  /// Presses the back button as a tap would; false when there is none.
  bool pressBackButton();
  /// Where the drawn title stands: centred on the bar when that clears the items, else moved
  /// (and at worst narrowed) into the room between them. Empty without a drawn title.
  graphics::Rect titleRect() const;

protected:
  void layoutSubviews() override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  using ItemViews = std::vector<std::pair<View*, std::shared_ptr<BarButtonItem>>>;

  /// Shows the current item again, keeping the views it still shows: removing a view walks the
  /// window's focus chain, and every page change of a creator recolours the bar and its items.
  void rebuild();
  /// The top row of the bar, where the title and the items stand.
  graphics::Rect titleRow() const;
  /// The back button for the back title, made anew only when there was none or its title changed.
  void updateBackButton(bool wanted);
  /// The view `previous` holds for the item, taken out of it, or a new one.
  View* itemView(const std::shared_ptr<BarButtonItem>& item, ItemViews& previous);
  View* makeItemView(const std::shared_ptr<BarButtonItem>& item);

  NavigationBarAppearance standard_;
  std::optional<NavigationBarAppearance> scrollEdge_;
  std::optional<NavigationBarAppearance> compact_;
  bool translucent_ = true;
  NavigationItem* item_ = nullptr;
  QPointer<View> searchBar_;
  std::optional<std::string> backTitle_;
  std::function<void()> backAction_;
  std::shared_ptr<BarButtonItem> backItem_;
  View* backButton_ = nullptr;
  ItemViews left_;
  ItemViews right_;
  View* titleView_ = nullptr;
};

} // namespace platform::ui
