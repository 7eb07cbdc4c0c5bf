#pragma once

// The news: the welcome page on the very first launch, the notes of past versions (one version at a
// time, stepped through with the page's buttons) and the maker's other programs, on the paged form.
// The home screen opens it by itself after an update, the settings screen on request; it goes back
// to whichever opened it (`conductor`). Nothing of it is stored.

#include "app/shell/n_pages.h"
#include "app/ui/screen.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_review_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/view_controller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlo {
class VLOPages;
} // namespace vlo

namespace velmora {

class NewsVC : public ScreenController<platform::ui::ViewController>,
               public vlo::VLOPagesDelegate,
               public vlo::VLOImageButtonPaneDelegate,
               public vlo::VLOReviewPaneDelegate,
               public vlo::VLOListPaneDelegate {
public:
  NewsVC();

  /// The accent of the pages: the program's base colour.
  platform::graphics::Color creationColor;
  /// The pages shown, in order.
  std::vector<NPages> pages;
  std::string oglAnnouncement;
  /// Read once, when the view loads.
  bool isDarkMode = false;
  /// The form may show and hide pages once the view has appeared.
  bool canUpdateVisibility = false;
  bool isInitialLoad = true;
  bool showingNews = false;
  /// The maker's program the product page shows.
  std::int64_t productIndex = 0;
  /// The position of the version the patch notes show (0 is the newest).
  std::int64_t patchIndex = 0;
  vlo::VLOPages* vloPages = nullptr;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  /// The product page shows the program at `productIndex`.
  virtual void updateProductPage();
  /// The welcome page first on the very first launch, then the patch notes and the products.
  virtual void setUpPages();
  /// The patch notes show the version at `patchIndex`.
  void updatePatchNotesPage();
  /// The first position of `kind` in `pages`; none when it is not there.
  std::optional<std::int64_t> positionOf(NPages kind) const;

  // The paged form's questions.
  platform::ui::NavigationController* VLOPagesNavigationController() override;
  void VLOPagesMenuPressed() override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  std::int64_t VLOPagesNumberOfPages() override;
  vlo::VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override;
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesRefresh() override;
  platform::graphics::Color VLOPagesBackgroundColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagesTitleColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagePageControlColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagesButtonColorsFor(std::int64_t pageIndex) override;
  void VLOPagesBackPressed() override;

  // The panes' presses, only logged.
  void VLOImageButtonPanePressed(vlo::VLOImageButtonPane& pane, std::int64_t index) override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;
  void VLOReviewPaneTileCardPressed(vlo::VLOReviewPane& pane) override;
  // The social-media page's list: the community platforms, each opening its page.
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

private:
  /// The kind of the page at `pageIndex`; none outside the list.
  std::optional<NPages> kindAt(std::int64_t pageIndex) const;
  /// Whether `pageIndex` is the first position of `kind`.
  bool isPage(std::int64_t pageIndex, NPages kind) const;
  void pressedOnPatchNotes(vlo::VLOPageButton type);
  void pressedOnProducts(vlo::VLOPageButton type);
  void fill(vlo::VLOReviewPane& pane) const;
  void leave();
  void showJumpMenu();
};

} // namespace velmora
