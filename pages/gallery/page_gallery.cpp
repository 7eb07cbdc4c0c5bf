// Renders the paged form's pages (with the list and wrapping-list panes) and its page control on the phone
// and the tablet, in light and dark appearance, offscreen into PNG files: page_gallery <output folder>.

#include <memory>
#include <string>
#include <vector>

#include "pages/vlo.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/ui/application.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

namespace {

using namespace vlo;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// One page of each bottom-button layout.
struct PageRow {
  const char* title;
  const char* subtitle;
  VLOPageButtonType buttons;
  std::vector<std::string> titles;
  bool outlined;
};

const std::vector<PageRow> kPages{
    {"Name", "What is your character called?", VLOPageButtonType::singleText, {"Next"}, false},
    {"Class", "Pick the class you start with", VLOPageButtonType::singleTextRightIcon, {"Choose"}, false},
    {"Scores",
     "Roll or buy your ability scores",
     VLOPageButtonType::doubleTextRightIcon,
     {"Roll", "Buy"},
     false},
    {"Review", "Check everything before saving", VLOPageButtonType::doubleText, {"Back", "Save"}, true},
};

// Colours each page with one of the standard colours.
class GalleryHost : public VLOPagesDelegate {
public:
  platform::ui::NavigationController* VLOPagesNavigationController() override { return nullptr; }
  void VLOPagesMenuPressed() override {}
  void VLOPagesButtonPressed(std::int64_t, VLOPageButton) override {}
  std::int64_t VLOPagesNumberOfPages() override { return static_cast<std::int64_t>(kPages.size()); }
  // The second page lists features, the third offers skills.
  VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override {
    if (pageIndex == 1) {
      auto list = std::make_unique<VLOListPane>(colorOf(pageIndex), true);
      list->delegate = &rows_;
      list->refreshList();
      list->updateStatusWith("2 chosen");
      return {VLOPaneConstraintOptions::padded, std::move(list)};
    }
    if (pageIndex == 2) {
      auto skills = std::make_unique<VLOWrappingListPane>();
      skills->setUpWrappingListFor({"Acrobatics", "Arcana", "Athletics", "History", "Insight", "Stealth"},
                                   colorOf(pageIndex).darkened(40));
      skills->showStatus(false);
      return {VLOPaneConstraintOptions::full, std::move(skills)};
    }
    return {};
  }
  std::unique_ptr<VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override {
    const PageRow& row = kPages[static_cast<std::size_t>(pageIndex)];
    auto page = std::make_unique<VLOPage>();
    page->title->setText(row.title);
    page->subtitle->setText(row.subtitle);
    page->setButtonType(row.buttons, row.titles, std::vector{VLOIcons(VLOIcons::dice).template_()},
                        std::nullopt, std::nullopt, row.outlined);
    if (pageIndex == 1) {
      page->shouldShowStatus(true);
      page->updateStatusWith("2 left");
    }
    return page;
  }
  void VLOPagesRefresh() override {}
  Color VLOPagesBackgroundColorFor(std::int64_t pageIndex) override { return colorOf(pageIndex); }
  Color VLOPagesTitleColorFor(std::int64_t) override { return Color::white(); }
  std::pair<Color, Color> VLOPagesButtonColorsFor(std::int64_t pageIndex) override {
    return {colorOf(pageIndex).darkened(40), Color::white()};
  }
  void VLOPagesBackPressed() override {}

private:
  class Rows : public VLOListPaneDelegate {
  public:
    std::optional<std::int64_t> VLOListPaneNumberOfItems(VLOListPane&) override { return 3; }
    std::optional<VLOListPaneItem> VLOListPaneItemFor(VLOListPane&, std::int64_t index) override {
      const std::vector<std::string> titles{"Rage", "Unarmored Defense", "Reckless Attack"};
      return VLOListPaneItem{titles[static_cast<std::size_t>(index)],
                             "Level " + std::to_string(index + 1),
                             index == 1 ? std::optional<std::string>("AC") : std::nullopt,
                             index == 2 ? std::optional(VLOIcons(VLOIcons::information).template_())
                                        : std::nullopt,
                             Color::white(),
                             Color::fromRgb255(53, 65, 71),
                             1.0};
    }
    void VLOListPanePressedFor(VLOListPane&, std::int64_t) override {}
  };

  static Color colorOf(std::int64_t pageIndex) {
    const auto& colors = VLO::constants::stdColors();
    return colors[static_cast<std::size_t>(pageIndex) % colors.size()];
  }
  Rows rows_;
};

// The application's window, which gives every page its width.
struct GalleryApplication : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return current; }
  platform::ui::Window* current = nullptr;
};

void renderForm(Gallery& gallery, const GalleryPass& pass, const std::string& prefix,
                GalleryApplication& application) {
  const auto screen = pass.screen;
  GalleryScreen shown(screen, std::nullopt);
  application.current = &shown.window;
  auto& form = shown.controller->view()->add<VLOPages>(Rect({0, 0}, screen));
  GalleryHost host;
  form.setDelegate(&host);
  form.shouldShowPageControl(true);
  form.layoutIfNeeded();
  for (const auto& [name, position] :
       std::vector<std::pair<std::string, double>>{{"page2", 1}, {"between", 1.5}}) {
    form.scrollview->setContentOffset({position * screen.width, 0});
    form.updateColor();
    gallery.save(shown.window, prefix + "_form_" + name);
  }
  application.current = nullptr;
}

void renderPageControl(Gallery& gallery, const std::string& prefix) {
  platform::ui::Window window({400, 60});
  window.makeKeyAndVisible();
  auto& control = window.add<VLOPageControl>(Rect(0, 8, 400, 44));
  control.setColor(VLO::constants::stdColors()[2]);
  control.setTotal(6);
  control.setThumb(3);
  control.setPercentage(0.4);
  gallery.save(window, prefix + "_page_control");
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "page_gallery");
  if (!gallery) return 2;
  VLO::actions().setFontFamily("Montserrat");
  GalleryApplication delegate;
  platform::ui::Application application(delegate);
  return gallery->renderEach("page views", [&](const GalleryPass& pass) {
    const std::string prefix = std::string(pass.device.name) + "_" + pass.appearance.modeName;
    renderForm(*gallery, pass, prefix, delegate);
    renderPageControl(*gallery, prefix);
  });
}
