/*
 * Taps a box's cover without and then with a delegate, and checks the colours a new box takes
 * under the light and the dark style. The recording delegate keeps the address of the box it is
 * handed, and the fixture supplies the bundled fonts and scoped user defaults.
 */
#include "pages/quorin_mf_big_box.h"

#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/library_nib.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/bundle.h"
#include "platform/ui/font_library.h"
#include "platform/ui/testing/touch_helpers.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

struct RecordingBoxDelegate : QuorinMFBigBoxDelegate {
  std::vector<const QuorinMFBigBox*> boxes;
  void bigBoxCoverPressed(QuorinMFBigBox& box) override { boxes.push_back(&box); }
};

class VLOBigBoxTest : public ::testing::Test {
protected:
  void SetUp() override { platform::ui::FontLibrary::registerBundledFonts(); }

  // The dark-mode decision can depend on stored display settings, so the tests run under scoped
  // defaults.
  platform::foundation::ScopedUserDefaults defaults;
};

TEST_F(VLOBigBoxTest, ATapOnTheCoverReportsTheBoxOnce) {
  QuorinMFBigBox box;
  EXPECT_EQ(box.frame(), Rect());
  EXPECT_TRUE(libraryBundle().hasNib("QuorinMFBigBox"));
  box.setFrame(Rect(0, 0, 300, 120));
  box.setUpFor("Bonds", "My sister");
  box.layoutIfNeeded();
  EXPECT_EQ(box.title->text(), "Bonds");
  EXPECT_EQ(box.content->text(), "My sister");

  platform::ui::input::tap(*box.cover); // no delegate: nothing happens
  RecordingBoxDelegate delegate;
  box.delegate = &delegate;
  platform::ui::input::tap(*box.cover);
  // Comparing addresses shows that the very same box was passed; a single entry shows that the
  // earlier tap was not held back and delivered late.
  EXPECT_EQ(delegate.boxes, (std::vector<const QuorinMFBigBox*>{&box}));
}

TEST_F(VLOBigBoxTest, DefaultColoursFollowTheLibrarysDarkModeDecision) {
  struct Case {
    platform::ui::InterfaceStyle style;
    Color backing;
    Color text;
  };
  for (const Case& c :
       {Case{platform::ui::InterfaceStyle::light, Color::fromRgb255(241, 242, 246), Color::black()},
        Case{platform::ui::InterfaceStyle::dark, Color::fromRgb255(83, 95, 101), Color::white()}}) {
    // The style has to be in force before the box is built, since the colours are checked straight
    // after construction.
    platform::ui::ScopedInterfaceStyle scoped(c.style);
    QuorinMFBigBox box;
    EXPECT_EQ(box.backer->backgroundColor(), c.backing);
    EXPECT_EQ(box.title->textColor(), c.text);
    EXPECT_EQ(box.content->textColor(), c.text);
  }
}

} // namespace
} // namespace vlo
