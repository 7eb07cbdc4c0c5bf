// The keyboard alone on each kind of modal the program shows (an alert, a card, a picker, a sheet),
// keys handed to the window as the window system hands them over: the button that opens it, pressed
// by Space, gives the focus to the modal; Tab stays inside it, the ring always on the input that
// edits; Escape closes it as its cancel does and gives the focus back to the button. A picker's
// option is pressed by Space; a wheel's alert takes its rows by Return or Space and leaves without
// them by Escape.

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/window.h"
#include "sheets/vle_sheet_alert.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using platform::ui::KeyFocus;
using platform::ui::View;
using platform::ui::ViewController;

struct ModalKind {
  const char* name;
  std::function<View&(ViewController& host)> show;
};
const ModalKind kKinds[] = {
    {"alert",
     [](ViewController& host) -> View& {
       auto alert = quorin_alert::QuorinAlert::message("Leaving...", "Are you sure you want to leave?");
       alert->setButton(quorin_alert::QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, {});
       return quorin_alert::QuorinAlert::present(std::move(alert), &host);
     }},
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

class KeysOnModalsTest : public platform::ui::testing::ScreenTest {
protected:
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
};

TEST_F(KeysOnModalsTest, SpaceOpensEachKindTabStaysInsideAndEscapeClosesItAndGivesTheFocusBack) {
  for (const ModalKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    openWindow(platform::ui::testing::ScreenSize::phone);
    QPointer<View> modal;
    auto& opener = root().view()->add<platform::ui::Button>(platform::graphics::Rect{20, 200, 120, 44});
    opener.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [&](platform::ui::Control&) { modal = &kind.show(root()); });
    settle();
    key(Qt::Key_Tab);
    ASSERT_EQ(KeyFocus::focused(), &opener);
    key(Qt::Key_Space);
    settle();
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
    EXPECT_EQ(KeyFocus::focused(), &opener) << "the focus is back on the button that opened it";
    EXPECT_TRUE(KeyFocus::showsRing());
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
