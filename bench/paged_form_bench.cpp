// Creator forms on a tablet-sized window, one pane on each page: a 12-page form of list and
// wrapping-list panes in turn, and a form with one page for each kind of pane. For each, building
// every page and pane and laying the form out, and paging through it from the first page to the
// last in quarter-page scroll steps, each step recolouring the form as a swipe does. One 60 Hz
// frame is 16.7 ms. The 12-page form paged through once more inside a navigation controller, as a
// creator is shown: each step also recolours the navigation bar and its menu and back buttons.

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "pages/vlo.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_dropdown_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_multiclass_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_stat_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using namespace vlo;

// Only Creator reports this count. EveryKindCreator overrides it with the length of its own table,
// so changing this leaves the form with one page for each kind as it is.
constexpr std::int64_t kPages = 12;
// The window, the frame given to the form in Form, and the page width that pageThrough scrolls by
// all come from this one value, so that a whole number of widths lands on a page's left edge.
constexpr Size kScreen{1180, 820};

const std::vector<std::string> kSkills{
    "Acrobatics",  "Animal Handling", "Arcana",        "Athletics",       "Deception", "History",
    "Insight",     "Intimidation",    "Investigation", "Medicine",        "Nature",    "Perception",
    "Performance", "Persuasion",      "Religion",      "Sleight of Hand", "Stealth",   "Survival"};

// Answers from constants and the row index alone, so one instance can serve the list on several
// pages. Index 0 gives "Feature 0" with "Level 1", index 7 gives "Feature 7" with "Level 8".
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

// Like Rows, holds no state: seven titles from "Day 1" for row 0 to "Day 7" for row 6, and a
// selection is ignored.
class Weekdays : public VLOPickerPaneDelegate {
public:
  std::int64_t VLOPickerPaneNumberOfRows(VLOPickerPane&) override { return 7; }
  std::optional<std::string> VLOPickerPaneTitleFor(VLOPickerPane&, std::int64_t row) override {
    return "Day " + std::to_string(row + 1);
  }
  void VLOPickerPaneDidSelect(VLOPickerPane&, std::int64_t) override {}
  std::optional<Color> VLOPickerPaneTextColorFor(VLOPickerPane&) override { return std::nullopt; }
  double VLOPickerPaneFontSize(VLOPickerPane&) override { return 24; }
};

// Three classes at levels 1, 2 and 3, with none left to distribute. The press handlers return
// false and change nothing, so the content stays the same however often the pane asks for it.
class Classes : public VLOMulticlassPaneDelegate {
public:
  std::int64_t VLOMulticlassNumberOfClasses(VLOMulticlassPane&) override { return 3; }
  std::optional<VLOMulticlassClass> VLOMulticlassClassFor(VLOMulticlassPane&, std::int64_t index) override {
    return VLOMulticlassClass{"Class " + std::to_string(index), Color::fromRgb255(51, 119, 204), std::nullopt,
                              VLOIcons(VLOIcons::fighter).icon()};
  }
  std::optional<std::int64_t> VLOMulticlassLevelFor(VLOMulticlassPane&, std::int64_t index) override {
    return index + 1;
  }
  std::optional<std::int64_t> VLOMulticlassLevelsToDistribute(VLOMulticlassPane&) override { return 0; }
  bool VLOMulticlassMinusPressed(VLOMulticlassPane&, std::int64_t) override { return false; }
  bool VLOMulticlassPlusPressed(VLOMulticlassPane&, std::int64_t) override { return false; }
  bool VLOMulticlassCoverPressed(VLOMulticlassPane&, std::int64_t) override { return false; }
};

// Picks a colour by page and starts again at the first when the list runs out: with 5 colours,
// page 7 would get the one at index 2. The index must not be negative and the list must not be
// empty, since the remainder is taken by its size.
Color colorOf(std::int64_t pageIndex) {
  const auto& colors = VLO::constants::stdColors();
  return colors[static_cast<std::size_t>(pageIndex) % colors.size()];
}

// Stands in for the screen that owns a creator: it answers the form's questions about pages, panes
// and colours, and ignores presses. Lists made here point back to this object's rows_, so it must
// stay at one address while they ask for rows.
class Creator : public VLOPagesDelegate {
public:
  // Without a navigation controller the form has no navigation bar to recolour, which keeps that
  // cost out of the plain forms. NavigatedCreator overrides this to bring it in.
  platform::ui::NavigationController* VLOPagesNavigationController() override { return nullptr; }
  void VLOPagesMenuPressed() override {}
  void VLOPagesButtonPressed(std::int64_t, VLOPageButton) override {}
  std::int64_t VLOPagesNumberOfPages() override { return kPages; }
  // Even pages get a list and odd pages a wrapping list, so 12 pages hold six of each.
  VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override {
    return pageIndex % 2 == 0 ? listPane(pageIndex) : wrappingListPane(pageIndex);
  }
  std::unique_ptr<VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override {
    auto page = std::make_unique<VLOPage>();
    // Every page gets the same two-button row, whatever its index; the remaining options are left
    // unset.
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

protected:
  // The delegate is assigned before refreshList, so that the refresh has rows_ to ask. The pane is
  // then moved into the request, which owns it from there on.
  VLOPaneRequest listPane(std::int64_t pageIndex) {
    auto list = std::make_unique<VLOListPane>(colorOf(pageIndex), true);
    list->delegate = &rows_;
    list->refreshList();
    return {VLOPaneConstraintOptions::padded, std::move(list)};
  }
  // Takes its strings and colour directly instead of through a delegate. It needs nothing from the
  // host and can therefore be static.
  static VLOPaneRequest wrappingListPane(std::int64_t pageIndex) {
    auto wrapping = std::make_unique<VLOWrappingListPane>();
    wrapping->setUpWrappingListFor(kSkills, colorOf(pageIndex));
    return {VLOPaneConstraintOptions::full, std::move(wrapping)};
  }

private:
  Rows rows_;
};

// Moves a pane of any concrete type into a request with the padded constraint, converting the
// pointer to the type the request holds. The caller's pointer is empty afterwards, so a pane must
// be filled before it is passed here.
template <class Pane>
VLOPaneRequest padded(std::unique_ptr<Pane> pane) {
  return {VLOPaneConstraintOptions::padded, std::move(pane)};
}

// One page for each kind of pane, filled as a host fills it.
class EveryKindCreator : public Creator {
public:
  // The count is the table's length, so a row added to kinds() gets its page without another
  // change.
  std::int64_t VLOPagesNumberOfPages() override { return static_cast<std::int64_t>(kinds().size()); }
  VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override {
    // The lookup is not range-checked: pageIndex must lie from 0 to VLOPagesNumberOfPages() - 1.
    const Kind& kind = kinds()[static_cast<std::size_t>(pageIndex)];
    VLOPaneRequest request = kind.make(*this, pageIndex);
    // Catches a row whose type and function have drifted apart, which would otherwise measure one
    // kind twice and miss another. With NDEBUG defined the check is gone.
    assert(request.second->paneType() == kind.type && "each row makes the pane of its kind");
    return request;
  }

private:
  // The maker is a plain function pointer, so its lambda can capture nothing. Whatever it needs
  // from the host comes in through the host argument.
  struct Kind {
    VLOPaneType type;
    VLOPaneRequest (*make)(EveryKindCreator& host, std::int64_t pageIndex);
  };
  // Built at the first call and then shared by every host of this type. For that reason a row must
  // not remember a host: the one asking is passed to make each time, and the pane's delegate
  // points into that one.
  static const std::vector<Kind>& kinds() {
    // Row order is page order: the picker is page 0 and the card page 13. Fourteen rows make 14
    // pages.
    static const std::vector<Kind> rows{
        {VLOPaneType::picker,
         [](EveryKindCreator& host, std::int64_t) {
           auto pane = std::make_unique<VLOPickerPane>();
           // Set before setUpPicker, so that the picker has its titles and row count to ask for
           // while it is set up.
           pane->delegate = &host.weekdays_;
           pane->setUpPicker();
           return padded(std::move(pane));
         }},
        {VLOPaneType::dropdown,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLODropdownPane>()); }},
        {VLOPaneType::imageButton,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLOImageButtonPane>()); }},
        {VLOPaneType::stats,
         [](EveryKindCreator&, std::int64_t) {
           auto pane = std::make_unique<VLOStatPane>();
           pane->setUpFor(VLOStatsType::pointBuy);
           return padded(std::move(pane));
         }},
        {VLOPaneType::numberfield,
         [](EveryKindCreator&, std::int64_t) {
           auto pane = std::make_unique<VLONumberFieldPane>();
           // The value goes in first and is then formatted; the other order would format the field
           // before it holds 12.
           pane->setIntValue(12);
           pane->formatNumber();
           return padded(std::move(pane));
         }},
        {VLOPaneType::textfield,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLOTextfieldPane>()); }},
        {VLOPaneType::list,
         [](EveryKindCreator& host, std::int64_t pageIndex) { return host.listPane(pageIndex); }},
        {VLOPaneType::wrappingList,
         [](EveryKindCreator&, std::int64_t pageIndex) { return wrappingListPane(pageIndex); }},
        {VLOPaneType::textbox,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLOTextboxPane>()); }},
        {VLOPaneType::colorPicker,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLOColorPickerPane>()); }},
        {VLOPaneType::iconPicker,
         [](EveryKindCreator&, std::int64_t) { return padded(std::make_unique<VLOIconPickerPane>()); }},
        {VLOPaneType::multiclass,
         [](EveryKindCreator& host, std::int64_t) {
           auto pane = std::make_unique<VLOMulticlassPane>();
           // The delegate comes first because the two calls below bring the pane up to date, and
           // the classes, their levels and the levels left come from it.
           pane->delegate = &host.classes_;
           pane->table->reloadData();
           pane->updateLevelsToDistribute();
           return padded(std::move(pane));
         }},
        {VLOPaneType::review,
         [](EveryKindCreator&, std::int64_t) {
           auto pane = std::make_unique<VLOReviewPane>();
           // Titles and texts are matched by position, three of each, so "Traits" goes with
           // "Brave.".
           pane->setUpContentFor({"Background", "Traits", "Bonds"}, {"A sailor.", "Brave.", "Her ship."});
           return padded(std::move(pane));
         }},
        {VLOPaneType::card,
         [](EveryKindCreator&, std::int64_t pageIndex) {
           auto pane = std::make_unique<VLOCardPane>();
           pane->setCard("Ancient Red Dragon", "Dragon", "CR 24", std::nullopt, colorOf(pageIndex),
                         std::nullopt);
           return padded(std::move(pane));
         }},
    };
    return rows;
  }

  // Picker and multiclass panes hold pointers to these two members, so the host must not be moved
  // or copied in place of the original while its panes are in use.
  Weekdays weekdays_;
  Classes classes_;
};

// Owns the window and lends it to the application as a raw pointer. The window is made with the
// delegate itself, so it exists before an application that is declared after the delegate.
struct WindowDelegate : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return current.get(); }
  std::unique_ptr<platform::ui::Window> current = std::make_unique<platform::ui::Window>(kScreen);
};

// Puts a form run by a Host on the window of an application of its own, ready once the constructor
// returns. The order of members matters: application takes a reference to delegate, which must
// therefore be declared, and so constructed, before it.
template <class Host>
struct Form {
  WindowDelegate delegate;
  platform::ui::Application application{delegate};
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();
  // Borrowed: the form is added to the screen's view and nothing here deletes it.
  VLOPages* form = nullptr;
  Host creator;

  Form() {
    delegate.current->setRootViewController(screen);
    delegate.current->makeKeyAndVisible();
    screen->view()->setFrame(Rect({0, 0}, kScreen));
    form = &screen->view()->add<VLOPages>(Rect({0, 0}, kScreen));
    // From here the form can ask for its pages, so this comes before the colours and the layout
    // that depend on them.
    form->setDelegate(&creator);
    form->shouldShowPageControl(true);
    form->updateColor();
    // Carries out the pending layout now. Without it buildAndLayOut would time a form that was
    // built but not yet laid out.
    delegate.current->layoutIfNeeded();
  }
};

// The 12-page creator as it is shown: the root of a navigation controller, with the form's menu and
// back buttons on the navigation bar.
class NavigatedCreator : public Creator {
public:
  platform::ui::NavigationController* VLOPagesNavigationController() override { return navigation; }
  // Null until NavigatedForm fills it in; borrowed from the shared pointer there.
  platform::ui::NavigationController* navigation = nullptr;
};

// Differs from Form in three ways: the window's root is the navigation controller with the screen
// inside it, the form takes its size from the screen, and setUpPagesOn is called. It has the same
// member names as Form where pageThrough uses them.
struct NavigatedForm {
  WindowDelegate delegate;
  platform::ui::Application application{delegate};
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();
  std::shared_ptr<platform::ui::NavigationController> navigation =
      std::make_shared<platform::ui::NavigationController>(screen);
  VLOPages* form = nullptr;
  NavigatedCreator creator;

  NavigatedForm() {
    // Must come before setDelegate, or the form could be told that there is no navigation
    // controller.
    creator.navigation = navigation.get();
    delegate.current->setRootViewController(navigation);
    delegate.current->makeKeyAndVisible();
    // This first layout gives the screen's view its size inside the navigation controller. The
    // next line reads those bounds for the form's frame, so the two can't change places.
    delegate.current->layoutIfNeeded();
    form = &screen->view()->add<VLOPages>(screen->view()->bounds());
    form->setDelegate(&creator);
    form->shouldShowPageControl(true);
    form->setUpPagesOn(screen.get());
    form->updateColor();
    delegate.current->layoutIfNeeded();
  }
};

// The whole life of a form is timed: it is constructed, laid out and, at the end of the loop body,
// destroyed. The settings above the loop are made once and are not part of the time.
template <class Host>
void buildAndLayOut(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  VLO::actions().setFontFamily("Montserrat");
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    Form<Host> built;
    benchmark::DoNotOptimize(built.form);
    // Drops the messages captured in this round, so that they don't pile up over the iterations.
    quiet.clear();
  }
}

// Built must offer creator, form and delegate, as Form and NavigatedForm do. It is constructed
// before the loop, so only the scrolling is timed.
template <class Built>
void pageThrough(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  VLO::actions().setFontFamily("Montserrat");
  platform::foundation::LogCapture quiet;
  Built built;
  const std::int64_t pages = built.creator.VLOPagesNumberOfPages();
  const double width = kScreen.width;
  for (auto _ : state) {
    // Four steps to a page, both ends included. For 12 pages step runs from 0 to 44, 295 points
    // apart, and the last offset is 1180 * 44 / 4 = 12980, the left edge of page 11.
    for (std::int64_t step = 0; step <= 4 * (pages - 1); ++step) {
      built.form->scrollview->setContentOffset({width * static_cast<double>(step) / 4.0, 0});
      // Each step is laid out before the next one moves the form; otherwise several steps could
      // share one layout and cost less than the frames they stand for.
      built.delegate.current->layoutIfNeeded();
    }
    // Every iteration thus starts from the first page. The jump back is inside the timed loop, and
    // its layout falls to the first step of the next iteration.
    built.form->scrollview->setContentOffset({0, 0});
    quiet.clear();
  }
  state.counters["pages"] = static_cast<double>(pages);
  // The reported time covers a whole pass, so it must be divided by this to compare it with one
  // frame: 90 ms over the 45 steps of 12 pages would be 2 ms a step.
  state.counters["steps"] = static_cast<double>(4 * (pages - 1) + 1);
}

void BM_TwelvePageFormBuildAndLayOut(benchmark::State& state) {
  buildAndLayOut<Creator>(state);
}
BENCHMARK(BM_TwelvePageFormBuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_TwelvePageFormPageThrough(benchmark::State& state) {
  pageThrough<Form<Creator>>(state);
}
BENCHMARK(BM_TwelvePageFormPageThrough)->Unit(benchmark::kMillisecond);

void BM_TwelvePageFormInNavigationPageThrough(benchmark::State& state) {
  pageThrough<NavigatedForm>(state);
}
BENCHMARK(BM_TwelvePageFormInNavigationPageThrough)->Unit(benchmark::kMillisecond);

void BM_EveryPaneKindFormBuildAndLayOut(benchmark::State& state) {
  buildAndLayOut<EveryKindCreator>(state);
}
BENCHMARK(BM_EveryPaneKindFormBuildAndLayOut)->Unit(benchmark::kMillisecond);

// With 14 pages a pass has 53 steps against 45, so compare it with the 12-page form by time per
// step, not per pass.
void BM_EveryPaneKindFormPageThrough(benchmark::State& state) {
  pageThrough<Form<EveryKindCreator>>(state);
}
BENCHMARK(BM_EveryPaneKindFormPageThrough)->Unit(benchmark::kMillisecond);

} // namespace
