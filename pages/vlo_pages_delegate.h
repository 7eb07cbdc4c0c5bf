#pragma once

// What a paged form asks of its host and tells it. Colours are asked per page index of the host
// (hidden pages included). The requirements with a body may be left alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_pane.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/graphics/color.h"
#include "platform/ui/forward.h"

namespace vlo {

/// A page's pane and the area it fills. The form owns the pane; one without an area is dropped.
using VLOPaneRequest = std::pair<std::optional<VLOPaneConstraintOptions>, std::unique_ptr<VLOPane>>;

class VLOPagesDelegate {
public:
  virtual ~VLOPagesDelegate() = default;

  virtual void VLOPagesStatusPressed(VLOPage& /*page*/) {}
  /// The host's navigation controller, whose bar the form colours; none when it has none.
  virtual platform::ui::NavigationController* VLOPagesNavigationController() = 0;
  virtual void VLOPagesTitleSubtitlePressed(VLOPage& /*page*/) {}
  virtual void VLOPagesMenuPressed() = 0;
  /// A bottom button of page `page` (its index) was pressed.
  virtual void VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) = 0;
  virtual std::int64_t VLOPagesNumberOfPages() = 0;
  virtual VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) = 0;
  /// The page of that index; the form owns it.
  virtual std::unique_ptr<VLOPage> VLOPagesPageFor(std::int64_t pageIndex) = 0;
  virtual void VLOPagesRefresh() = 0;
  virtual platform::graphics::Color VLOPagesBackgroundColorFor(std::int64_t pageIndex) = 0;
  virtual platform::graphics::Color VLOPagesTitleColorFor(std::int64_t pageIndex) = 0;
  /// (thumb text colour, total text colour).
  virtual std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagePageControlHighlightColorFor(std::int64_t /*pageIndex*/) {
    return {platform::graphics::Color::black(), platform::graphics::Color::black()};
  }
  /// The slider's track and thumb.
  virtual platform::graphics::Color VLOPagePageControlColorFor(std::int64_t /*pageIndex*/) {
    return platform::graphics::Color::white();
  }
  /// (button background, button highlight).
  virtual std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagesButtonColorsFor(std::int64_t pageIndex) = 0;
  virtual void VLOPagesBackPressed() = 0;
  /// The page index the form shows while it scrolls.
  virtual void VLOPagesCurrentPage(std::int64_t /*currentPage*/) {}
  virtual void VLOPagePageControlTotalPressed() {}
  /// A page built when first reached has been made with its pane and placed.
  virtual void VLOPagesDidBuildPage(std::int64_t /*pageIndex*/) {}
  /// Whether a shown page not reached yet is made ahead, on a later idle turn: false for a page the
  /// host is about to hide, which is then made once it is shown.
  virtual bool VLOPagesBuildsAhead(std::int64_t /*pageIndex*/) { return true; }
};

} // namespace vlo
