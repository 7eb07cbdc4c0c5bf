#pragma once

// A row of dots, one per page, the current one highlighted. A tap right of the current dot moves
// to the next page, left of it to the previous one, and sends `valueChanged`; setting the page
// from code sends nothing.

#include <cstdint>
#include <optional>

#include "platform/ui/control.h"

namespace platform::ui {

class PageControl : public Control {
public:
  explicit PageControl(graphics::Rect frame = {});

  std::int64_t numberOfPages() const { return pages_; }
  void setNumberOfPages(std::int64_t pages);
  std::int64_t currentPage() const { return current_; }
  /// Clamped to the pages.
  void setCurrentPage(std::int64_t page);
  /// Hidden while there is one page or none.
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool hides);
  graphics::Color pageIndicatorTintColor() const { return indicatorTint_; }
  void setPageIndicatorTintColor(graphics::Color color);
  graphics::Color currentPageIndicatorTintColor() const { return currentTint_; }
  void setCurrentPageIndicatorTintColor(graphics::Color color);

  /// The room the dots of `pages` pages take.
  static graphics::Size sizeForNumberOfPages(std::int64_t pages);
  /// Where the dot of `page` lies in the bounds.
  graphics::Rect indicatorRect(std::int64_t page) const;

  graphics::Size intrinsicContentSize() const override { return sizeForNumberOfPages(pages_); }
  graphics::Size sizeThatFits(graphics::Size) const override { return sizeForNumberOfPages(pages_); }

protected:
  void endTracking(graphics::Point point) override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  void updateVisibility();

  std::int64_t pages_ = 0;
  std::int64_t current_ = 0;
  bool hidesForSinglePage_ = false;
  graphics::Color indicatorTint_ = graphics::Color::fromRgb255(255, 255, 255, 0.3);
  graphics::Color currentTint_ = graphics::Color::white();
};

} // namespace platform::ui
