/*
 * Checks what a box reports when pressed and which colours it takes in each appearance. Presses
 * come from a simulated tap on the cover or from calling coverPressed directly, and the delegates
 * record which of the two overloaded callbacks arrived.
 */
#include "framework/ui/cards/quorin_mf_big_box.h"

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

struct RecordingBoxDelegate : QuorinMFBigBoxDelegate {
  std::vector<std::string> calls;
  void bigBoxCoverPressed(std::optional<QuorinMFBoxType> type) override {
    calls.push_back(type ? "type " + type->rawValue() : "type none");
  }
  void bigBoxCoverPressed(QuorinMFBigBox& box) override { calls.push_back("box " + box.title->text()); }
};

// Implements only the box requirement, as the review pane does.
struct BoxOnlyDelegate : QuorinMFBigBoxDelegate {
  using QuorinMFBigBoxDelegate::bigBoxCoverPressed;
  int boxes = 0;
  void bigBoxCoverPressed(QuorinMFBigBox&) override { ++boxes; }
};

TEST(QuorinMFBigBoxTest, ATapReportsTheKindThenTheBox) {
  QuorinMFBigBox box(Rect{{0, 0}, {300, 120}});
  RecordingBoxDelegate delegate;
  box.delegate = &delegate;
  // This form sets no kind, so the first tap reports "type none" and still goes on to report the
  // box.
  box.setUpFor("Bonds", "My sister");
  box.layoutIfNeeded();
  platform::ui::input::tap(*box.cover);
  box.setUpFor("Flaws", "Greedy", QuorinMFBoxType::flaws);
  // Replaces the texts only; the "type flaws" expected below shows that the kind set just before
  // survives.
  box.setUpFor("Flaws", "Very greedy");
  box.coverPressed();
  EXPECT_EQ(box.content->text(), "Very greedy");
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"type none", "box Bonds", "type flaws", "box Flaws"}));

  BoxOnlyDelegate boxOnly;
  box.delegate = &boxOnly;
  // The kind callback lands in the base class's empty body, so one press counts once.
  box.coverPressed();
  EXPECT_EQ(boxOnly.boxes, 1);
  box.delegate = nullptr;
  box.coverPressed();
  EXPECT_EQ(boxOnly.boxes, 1);
}

TEST(QuorinMFBigBoxTest, ColoursOfBothAppearances) {
  platform::foundation::ScopedUserDefaults defaults;
  struct Case {
    platform::ui::InterfaceStyle style;
    Color backing;
    Color text;
  };
  for (const Case& c :
       {Case{platform::ui::InterfaceStyle::light, Color::fromRgb255(241, 242, 246), Color::black()},
        Case{platform::ui::InterfaceStyle::dark, Color::fromRgb255(83, 95, 101), Color::white()}}) {
    platform::ui::ScopedInterfaceStyle scoped(c.style);
    QuorinMFBigBox box(Rect{{0, 0}, {300, 120}});
    EXPECT_EQ(box.backer->backgroundColor(), c.backing);
    EXPECT_EQ(box.title->textColor(), c.text);
    EXPECT_EQ(box.content->textColor(), c.text);
    box.layoutIfNeeded();
    // A sixth of the box's 120 points would be 20, so the limit of 12 decides.
    EXPECT_EQ(box.backer->layer().cornerRadius(), 12) << "a sixth of the height, at most 12";
  }
}

} // namespace
} // namespace quorin
