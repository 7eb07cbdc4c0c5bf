// A 12-page creator form on a tablet-sized window, one pane on each page (the list and the
// wrapping-list panes in turn): building every page and pane and laying the form out, and paging
// through it from the first page to the last in quarter-page scroll steps, each step recolouring
// the form as a swipe does. One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "pages/vlo.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using namespace vlo;

constexpr std::int64_t kPages = 12;
constexpr Size kScreen{1180, 820};

const std::vector<std::string> kSkills{
    "Acrobatics",  "Animal Handling", "Arcana",        "Athletics",       "Deception", "History",
    "Insight",     "Intimidation",    "Investigation", "Medicine",        "Nature",    "Perception",
    "Performance", "Persuasion",      "Religion",      "Sleight of Hand", "Stealth",   "Survival"};

class Rows : public VLOListPaneDelegate {
public:
  std::optional<std::int64_t> VLOListPaneNumberOfItems(VLOListPane&) override { return 8; }
  std::optional<VLOListPaneItem> VLOListPaneItemFor(VLOListPane&, std::int64_t index) override {
    return VLOListPaneItem{"Feature " + std::to_string(index),
                           "Level " + std::to_string(index + 1),
                           "+2",
                           std::nullopt,
                           Color::white(),
                           Color::fromRgb255(53, 65, 71),
                           1.0};
  }
  void VLOListPanePressedFor(VLOListPane&, std::int64_t) override {}
};

class Creator : public VLOPagesDelegate {
public:
  platform::ui::NavigationController* VLOPagesNavigationController() override { return nullptr; }
  void VLOPagesMenuPressed() override {}
  void VLOPagesButtonPressed(std::int64_t, VLOPageButton) override {}
  std::int64_t VLOPagesNumberOfPages() override { return kPages; }
  VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override {
    if (pageIndex % 2 == 0) {
      auto list = std::make_unique<VLOListPane>(colorOf(pageIndex), true);
      list->delegate = &rows_;
      list->refreshList();
      return {VLOPaneConstraintOptions::padded, std::move(list)};
    }
    auto wrapping = std::make_unique<VLOWrappingListPane>();
    wrapping->setUpWrappingListFor(kSkills, colorOf(pageIndex));
    return {VLOPaneConstraintOptions::full, std::move(wrapping)};
  }
  std::unique_ptr<VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override {
    auto page = std::make_unique<VLOPage>();
    page->setButtonType(VLOPageButtonType::doubleText, std::vector<std::string>{"Back", "Next"}, std::nullopt,
                        std::nullopt, std::nullopt, false);
    (void)pageIndex;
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
  static Color colorOf(std::int64_t pageIndex) {
    const auto& colors = VLO::constants::stdColors();
    return colors[static_cast<std::size_t>(pageIndex) % colors.size()];
  }
  Rows rows_;
};

struct WindowDelegate : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return current.get(); }
  std::unique_ptr<platform::ui::Window> current = std::make_unique<platform::ui::Window>(kScreen);
};

struct Form {
  WindowDelegate delegate;
  platform::ui::Application application{delegate};
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();
  VLOPages* form = nullptr;
  Creator creator;

  Form() {
    delegate.current->setRootViewController(screen);
    delegate.current->makeKeyAndVisible();
    screen->view()->setFrame(Rect({0, 0}, kScreen));
    form = &screen->view()->add<VLOPages>(Rect({0, 0}, kScreen));
    form->setDelegate(&creator);
    form->shouldShowPageControl(true);
    form->updateColor();
    delegate.current->layoutIfNeeded();
  }
};

void BM_TwelvePageFormBuildAndLayOut(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  VLO::actions().setFontFamily("Montserrat");
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    Form built;
    benchmark::DoNotOptimize(built.form);
    quiet.clear();
  }
}
BENCHMARK(BM_TwelvePageFormBuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_TwelvePageFormPageThrough(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  VLO::actions().setFontFamily("Montserrat");
  platform::foundation::LogCapture quiet;
  Form built;
  const double width = kScreen.width;
  for (auto _ : state) {
    for (int step = 0; step <= 4 * (kPages - 1); ++step) {
      built.form->scrollview->setContentOffset({width * step / 4.0, 0});
      built.delegate.current->layoutIfNeeded();
    }
    built.form->scrollview->setContentOffset({0, 0});
    quiet.clear();
  }
  state.counters["steps"] = 4 * (kPages - 1) + 1;
}
BENCHMARK(BM_TwelvePageFormPageThrough)->Unit(benchmark::kMillisecond);

} // namespace
