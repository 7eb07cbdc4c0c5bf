// A card opens in the form its window's shape asks for and builds the other form only when the
// window turns: the form built then must show what a card opened in it shows.

#include "app/store/testing/scoped_store.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/kit/view_transition_singleton.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using platform::graphics::Size;
using quorin::QuorinCardActions;
using quorin::QuorinCardAlert;

constexpr Size kCardFormsUpright{820, 1180};
constexpr Size kCardFormsSideways{1180, 820};

struct CardFormsWindow : platform::ui::ApplicationDelegate {
  platform::ui::Window* window() const override { return &shown; }
  mutable platform::ui::Window shown{kCardFormsUpright};
};

// The program's window, turned as a case asks, with the program's fonts.
struct CardFormsFixture : ::testing::Test {
  testing::ScopedStore store;
  platform::ui::input::VirtualTime time;
  CardFormsWindow program;
  platform::ui::Application application{program};

  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }

  // A card of `object` with action buttons and card-stack buttons, opened at the window's size and
  // fitted as showing it does, its late body arrived. (No secondary row: a card opened sideways
  // also shows the vertical secondary row behind the horizontal card's until a turn hides it.)
  std::unique_ptr<QuorinCardAlert> open(const UVLObjectPtr& object, Size window) {
    program.shown.setFrame({{0, 0}, window});
    auto card = presentContentDetail(object, {}, true);
    card->setButton({QuorinCardActions::fourSquare, QuorinCardActions::space, QuorinCardActions::dismiss},
                    {});
    card->setUpCardStackButtonsWith("Variants", {"One", "Two"}, {Color::black(), Color::white()},
                                    [](std::int64_t) {});
    card->view->fitCards();
    time.runUntilIdle();
    return card;
  }

  // The window turned to `window` while the card is open, as a rotation tells the program.
  void turn(QuorinCardAlert& card, Size window) {
    program.shown.setFrame({{0, 0}, window});
    card.ViewDidTransitionRectToSize();
    time.advance(0.5);
  }
};

TEST_F(CardFormsFixture, AFormBuiltOnATurnShowsAsACardOpenedInIt) {
  UVLClass monk;
  monk.classSTD = quorin::DnDClasses::monk;
  UVLMonster dragon;
  dragon.monster = quorin::DnDMonster::adultRedDragon;
  struct Case {
    std::string name;
    UVLObjectPtr object;
    Size from;
    Size to;
  };
  const std::vector<Case> cases{
      {"long text, upright to sideways", monk.asObject(), kCardFormsUpright, kCardFormsSideways},
      {"long text, sideways to upright", monk.asObject(), kCardFormsSideways, kCardFormsUpright},
      {"monster, upright to sideways", dragon.asObject(), kCardFormsUpright, kCardFormsSideways},
      {"monster, sideways to upright", dragon.asObject(), kCardFormsSideways, kCardFormsUpright},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage opened = open(c.object, c.to)->view->renderedImage();
    const auto turned = open(c.object, c.from);
    const QImage before = turned->view->renderedImage();
    turn(*turned, c.to);
    const QImage after = turned->view->renderedImage();
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(after.size(), opened.size());
    EXPECT_TRUE(after == opened);
    EXPECT_FALSE(before == opened);
    // And back: the first form, built at the opening, still shows as it did.
    turn(*turned, c.from);
    EXPECT_TRUE(turned->view->renderedImage() == before);
  }
}

} // namespace
} // namespace velmora
