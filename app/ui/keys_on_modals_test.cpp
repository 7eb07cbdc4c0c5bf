// The keyboard alone on each kind of modal the program shows (an alert, a card, a picker, a sheet),
// keys handed to the window as the window system hands them over: the button that opens it, pressed
// by Space, gives the focus to the modal; Tab stays inside it; Escape closes it as its cancel does
// and gives the focus back to the button.

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/window.h"
#include "sheets/vle_sheet_alert.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <optional>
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
    const std::size_t stops = platform::ui::KeyViewLoop::stops(window()).size();
    for (std::size_t tab = 0; tab <= stops; ++tab) {
      key(Qt::Key_Tab);
      EXPECT_TRUE(focusIsIn(*modal)) << "Tab " << tab << " left the modal";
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

} // namespace
} // namespace velmora
