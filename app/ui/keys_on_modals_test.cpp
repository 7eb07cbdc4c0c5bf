// The keyboard alone on each kind of modal the program shows (an alert, a card, a picker, a sheet),
// keys handed to the window as the window system hands them over: the button that opens it, pressed
// by Space, or a list's row by Return, gives the focus to the modal; Tab stays inside it, the ring
// always on the input that edits; Escape closes it as its cancel does and gives the focus back to the
// button, or to the list at its row. Each way a modal leaves (a key on its button or row, a click, a
// timer) gives it back too, also when the modal came in later than the key's answer. A picker's
// option is pressed by Space; a wheel's alert takes its rows by Return or Space and leaves without
// them by Escape.

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/window.h"
#include "sheets/vle_sheet_alert.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using platform::ui::IndexPath;
using platform::ui::KeyFocus;
using platform::ui::View;
using platform::ui::ViewController;

constexpr IndexPath kSecondRow{.section = 0, .row = 1};

std::unique_ptr<quorin_alert::QuorinAlert> leavingAlert() {
  auto alert = quorin_alert::QuorinAlert::message("Leaving...", "Are you sure you want to leave?");
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, {});
  return alert;
}

struct ModalKind {
  const char* name;
  std::function<View&(ViewController& host)> show;
};
const ModalKind kKinds[] = {
    {"alert",
     [](ViewController& host) -> View& { return quorin_alert::QuorinAlert::present(leavingAlert(), &host); }},
    {"card",
     [](ViewController& host) -> View& {
       return quorin::QuorinCardAlert::present(std::make_unique<quorin::QuorinCardAlert>(), &host);
     }},
    {"picker",
     [](ViewController& host) -> View& {
       return quorin::VLSearchModal::present(
           VLSearchSourceBookAlert::make(std::optional<quorin::DnDBooks>(), [](auto) {}), &host);
     }},
    {"sheet",
     [](ViewController& host) -> View& {
       return vle::VLESheetModal::present(
           NVLTableAlert::make("Table", std::nullopt, std::vector<quorin::VLRow>{}), &host);
     }},
};

// Runs `open` when a row is picked.
class RowOpens : public platform::ui::TableViewDelegate {
public:
  void didSelectRowAt(platform::ui::TableView&, IndexPath) override { open(); }
  std::function<void()> open;
};

class KeysOnModalsTest : public platform::ui::testing::ScreenTest {
public:
  // For the ways' steps.
  using ScreenTest::findVisible;
  using ScreenTest::key;
  using ScreenTest::keys;
  using ScreenTest::root;
  using ScreenTest::settle;
  using ScreenTest::shows;
  using ScreenTest::tap;

  // Whether the focus is on a stop of `modal`.
  static bool focusIsIn(const View& modal) {
    return KeyFocus::focused() != nullptr && KeyFocus::focused()->isDescendantOf(&modal);
  }

  // What is typed goes where the ring is: the ring is on the input that edits, if one does.
  static void expectTheRingOnWhatEdits(const char* when) {
    if (View* editing = platform::ui::TextInputSession::current())
      EXPECT_EQ(KeyFocus::focused(), editing) << when;
  }

  // A button on the screen whose press shows what `show` makes, pressed by Tab and Space.
  void openBySpace(const std::function<void()>& show) {
    openWindow(platform::ui::testing::ScreenSize::tablet);
    auto& opener = root().view()->add<platform::ui::Button>(platform::graphics::Rect{20, 200, 120, 44});
    opener.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [show](platform::ui::Control&) { show(); });
    settle();
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    settle();
  }

  // Tab until the focus is on `stop`; false when a loop round the stops does not reach it.
  bool tabTo(const View& stop) {
    for (std::size_t tab = 0; tab <= platform::ui::KeyViewLoop::stops(window()).size(); ++tab) {
      if (KeyFocus::focused() == &stop) return true;
      key(Qt::Key_Tab);
      expectTheRingOnWhatEdits("after a Tab");
    }
    return KeyFocus::focused() == &stop;
  }

  // A new window whose screen holds a button and, under it, a list of three rows; each runs `open`.
  void openScreen(std::function<void()> open) {
    openWindow(platform::ui::testing::ScreenSize::phone);
    opener = &root().view()->add<platform::ui::Button>(platform::graphics::Rect{20, 100, 120, 44});
    opener->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                      [this](platform::ui::Control&) { opens.open(); });
    opens.open = std::move(open);
    rows = std::make_unique<platform::ui::StaticTableDataSource>();
    for (int row = 0; row < 3; ++row)
      rows->addRow<platform::ui::TableViewCell>();
    list = &root().view()->add<platform::ui::TableView>(platform::graphics::Rect{20, 200, 300, 200});
    list->setDataSource(rows.get());
    list->setDelegate(&opens);
    settle();
  }

  // The focus on the list at its second row, as the arrows put it there, and Return.
  void openFromTheSecondRow() {
    keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down});
    ASSERT_EQ(KeyFocus::focused(), list.data());
    key(Qt::Key_Return);
    settle();
  }

  void expectFocusBackOnTheSecondRow() {
    EXPECT_EQ(KeyFocus::focused(), list.data()) << "the focus is back on the list that opened it";
    EXPECT_EQ(KeyFocus::focusedRow(), kSecondRow) << "at the row picked";
  }

  // Tab until the focus is on the stop that shows `text`.
  void tabToText(std::string_view text) {
    for (std::size_t tab = 0; tab < 8 && !focusShows(text); ++tab)
      key(Qt::Key_Tab);
    ASSERT_TRUE(focusShows(text)) << text;
  }

  // Tab until the focus is on a list other than the screen's.
  void tabToTheModalsList() {
    for (std::size_t tab = 0; tab < 8 && !focusIsOnAModalsList(); ++tab)
      key(Qt::Key_Tab);
    ASSERT_TRUE(focusIsOnAModalsList());
  }

  QPointer<platform::ui::Button> opener;
  QPointer<platform::ui::TableView> list;
  std::unique_ptr<platform::ui::StaticTableDataSource> rows;
  RowOpens opens;

private:
  static bool focusShows(std::string_view text) {
    return KeyFocus::focused() != nullptr && platform::ui::input::textOf(*KeyFocus::focused()) == text;
  }
  bool focusIsOnAModalsList() const {
    return dynamic_cast<platform::ui::TableView*>(KeyFocus::focused()) != nullptr &&
           KeyFocus::focused() != list;
  }
};

TEST_F(KeysOnModalsTest, SpaceOpensEachKindTabStaysInsideAndEscapeClosesItAndGivesTheFocusBack) {
  for (const ModalKind& kind : kKinds)
    for (const bool fromRow : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (fromRow ? " from a list's row" : " from a button"));
      QPointer<View> modal;
      openScreen([&] { modal = &kind.show(root()); });
      if (fromRow) {
        openFromTheSecondRow();
      } else {
        key(Qt::Key_Tab);
        ASSERT_EQ(KeyFocus::focused(), opener.data());
        key(Qt::Key_Space);
        settle();
      }
      ASSERT_NE(modal, nullptr);
      EXPECT_TRUE(focusIsIn(*modal)) << "the focus went into the modal";
      expectTheRingOnWhatEdits("at opening");
      const std::size_t stops = platform::ui::KeyViewLoop::stops(window()).size();
      for (std::size_t tab = 0; tab <= stops; ++tab) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(focusIsIn(*modal)) << "Tab " << tab << " left the modal";
        expectTheRingOnWhatEdits("after a Tab");
      }
      // Escape leaves a field that edits first, then closes the modal.
      key(Qt::Key_Escape);
      if (modal != nullptr && !modal->isLeaving()) key(Qt::Key_Escape);
      settle();
      EXPECT_TRUE(modal == nullptr || modal->isLeaving()) << "Escape closed it";
      if (fromRow)
        expectFocusBackOnTheSecondRow();
      else
        EXPECT_EQ(KeyFocus::focused(), opener.data()) << "the focus is back on the button that opened it";
      EXPECT_TRUE(KeyFocus::showsRing());
    }
}

TEST_F(KeysOnModalsTest, EachWayAModalLeavesGivesTheFocusBackToTheRowThatOpenedIt) {
  struct Way {
    const char* name;
    std::function<void(KeysOnModalsTest&)> open;
    std::function<void(KeysOnModalsTest&)> close;
    bool ringShows; // after the close
  };
  const auto present = [](KeysOnModalsTest& t, std::string_view kind) {
    std::ranges::find(kKinds, kind, [](const ModalKind& each) {
      return std::string_view(each.name);
    })->show(t.root());
  };
  // A picker whose pick brings `then` in half a second after, once the picker has left.
  const auto pickerThen = [](KeysOnModalsTest& t, std::function<void()> then) {
    quorin::VLSearchModal::present(
        VLSearchSourceBookAlert::make(
            std::optional<quorin::DnDBooks>(),
            [then](auto) { platform::services::MainQueue::main().asyncAfter(0.5, then); }),
        &t.root());
  };
  const Way ways[] = {
      {"an alert by Return on its button", [&](KeysOnModalsTest& t) { present(t, "alert"); },
       [](KeysOnModalsTest& t) {
         t.tabToText("No");
         t.key(Qt::Key_Return);
       },
       true},
      {"a picker by Return on a row", [&](KeysOnModalsTest& t) { present(t, "picker"); },
       [](KeysOnModalsTest& t) {
         t.tabToTheModalsList();
         t.keys({Qt::Key_Down, Qt::Key_Return});
       },
       true},
      {"a sheet by Return on Done", [&](KeysOnModalsTest& t) { present(t, "sheet"); },
       [](KeysOnModalsTest& t) {
         t.tabToText("Done");
         t.key(Qt::Key_Return);
       },
       true},
      {"an alert by a click on its button, the ring hidden until a key",
       [&](KeysOnModalsTest& t) { present(t, "alert"); }, [](KeysOnModalsTest& t) { t.tap("No"); }, false},
      {"a timed alert that leaves on its own",
       [](KeysOnModalsTest& t) {
         auto alert = quorin_alert::QuorinAlert::message("Copied", "12 copied to your clipboard");
         alert->setDismissTimer(0.75);
         quorin_alert::QuorinAlert::present(std::move(alert), &t.root());
       },
       [](KeysOnModalsTest& t) { t.settle(); }, true},
      {"an alert that came in once the picker picked from had left, by Return on its button",
       [&](KeysOnModalsTest& t) {
         pickerThen(t, [&t] { quorin_alert::QuorinAlert::present(leavingAlert(), &t.root()); });
       },
       [](KeysOnModalsTest& t) {
         t.tabToTheModalsList();
         t.keys({Qt::Key_Down, Qt::Key_Return});
         t.settle();
         ASSERT_TRUE(t.shows("Are you sure you want to leave?"));
         EXPECT_TRUE(focusIsIn(*t.findVisible<quorin_alert::QuorinAlert>())) << "the focus went into it";
         t.tabToText("No");
         t.key(Qt::Key_Return);
       },
       true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    openScreen([&] { way.open(*this); });
    openFromTheSecondRow();
    way.close(*this);
    settle();
    expectFocusBackOnTheSecondRow();
    EXPECT_EQ(KeyFocus::showsRing(), way.ringShows);
  }
}

TEST_F(KeysOnModalsTest, TabReachesEachControlOfAPickerWithAnOptionAndSpacePressesTheOption) {
  QPointer<VLSearchUVLObjectAlert> picker;
  std::vector<std::int64_t> pressed;
  openBySpace([&] {
    const UVLObjectList spells{UVLSpell{false, quorin::DnDSpells::fireball, nullptr}.asObject()};
    auto made = VLSearchUVLObjectAlert::make(root().weak_from_this(), UVLObjectList{}, spells, [](auto) {});
    made->setOption({"Create New"}, [&pressed](std::int64_t option) { pressed.push_back(option); });
    picker = &quorin::VLSearchAlert::present(std::move(made), &root());
  });
  ASSERT_NE(picker, nullptr);
  expectTheRingOnWhatEdits("at opening");
  const quorin::VLSearchAlertView& parts = *picker->view;
  const std::pair<const char*, const View*> controls[] = {
      {"the cancel icon", parts.cancel},
      {"the checkmark", parts.confirm},
      {"the search field", parts.searchBar->searchTextField()},
      {"the list", parts.table},
      {"Create New", parts.option1}};
  for (const auto& [name, control] : controls)
    EXPECT_TRUE(tabTo(*control)) << "Tab does not reach " << name;
  key(Qt::Key_Space);
  settle();
  EXPECT_EQ(pressed, std::vector<std::int64_t>{0}) << "Space pressed \"Create New\"";
  EXPECT_EQ(platform::ui::TextInputSession::current(), nullptr);
}

TEST_F(KeysOnModalsTest, AWheelsAlertTakesItsRowsByReturnOrSpaceAndEscapeLeavesWithoutThem) {
  const struct {
    const char* name;
    bool cancelIcon;
    int key;
    std::optional<std::vector<std::int64_t>> answer;
  } cases[] = {
      {"Return", false, Qt::Key_Return, std::vector<std::int64_t>{2}},
      {"Space", false, Qt::Key_Space, std::vector<std::int64_t>{2}},
      {"Escape", false, Qt::Key_Escape, std::nullopt},
      {"Return beside a cancel icon", true, Qt::Key_Return, std::vector<std::int64_t>{2}},
      {"Escape beside a cancel icon", true, Qt::Key_Escape, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<quorin_alert::QuorinAlert> wheel;
    std::optional<std::vector<std::int64_t>> answer;
    openBySpace([&] {
      auto alert = quorin_alert::QuorinAlert::question("Spellcasting Ability", "What is its ability?",
                                                       quorin_alert::QuorinAlertType::picker);
      alert->setPicker({std::vector<std::string>{"--", "Strength", "Dexterity", "Constitution"}},
                       std::nullopt);
      alert->performDismissActions = true;
      alert->setPicker([&answer](std::optional<std::vector<std::int64_t>> rows) { answer = rows; });
      if (c.cancelIcon)
        alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                         {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
      wheel = &quorin_alert::QuorinAlert::present(std::move(alert), &root());
    });
    ASSERT_NE(wheel, nullptr);
    auto* turned = platform::ui::findSubview<platform::ui::PickerView>(*wheel);
    ASSERT_NE(turned, nullptr);
    ASSERT_TRUE(tabTo(*turned));
    keys({Qt::Key_Down, Qt::Key_Down, c.key});
    settle();
    EXPECT_TRUE(wheel == nullptr || wheel->isLeaving()) << "the key closed it";
    EXPECT_EQ(answer, c.answer);
  }
}

} // namespace
} // namespace velmora
