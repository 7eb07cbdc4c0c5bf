#include "framework/ui/cards/card_parts_ahead.h"

#include "framework/ui/cards/card_palette.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/testing/rendered_glyphs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

using platform::graphics::Rect;
using platform::ui::View;

std::string faceText(std::string_view name, double size) {
  return std::string(name) + " " + std::to_string(static_cast<int>(size));
}

// A face a card's views set text in but the launch does not load ahead would again be set up on
// the gesture that opens the first card.
TEST(CardPartsAheadTest, EveryFaceTheCardsViewsSetTextInIsLoadedAhead) {
  const platform::foundation::ScopedUserDefaults defaults;
  platform::ui::FontLibrary::registerBundledFonts();
  QuorinCardAlertView card{Rect{{0, 0}, {1180, 820}}};
  card.switchToVertical(); // both forms built
  card.switchToHorizontal();
  std::set<std::string> ahead;
  for (const CardFace& face : cardFaces())
    ahead.insert(faceText(face.name, face.size));
  std::set<std::string> missing;
  std::size_t labels = 0;
  const std::function<void(View&)> visit = [&](View& view) {
    const auto* label = dynamic_cast<const platform::ui::Label*>(&view);
    // The desktop's font that labels and buttons start with is set up by the first screen.
    const bool startingFont =
        label && label->font().qFont() == platform::graphics::Font::system(label->font().pointSize()).qFont();
    if (label && !startingFont) {
      ++labels;
      const std::string face = faceText(label->font().fontName(), label->font().pointSize());
      if (!ahead.contains(face)) missing.insert(face);
    }
    for (View* subview : view.subviews())
      visit(*subview);
  };
  visit(card);
  EXPECT_GT(labels, 20u) << "the card's texts were found";
  std::string listed;
  for (const std::string& face : missing)
    listed += face + "; ";
  EXPECT_TRUE(missing.empty()) << "not loaded ahead: " << listed;
}

// The glyphs of every face a card sets text in are drawn ahead, a slice an idle turn, at the pixel
// ratio given: a card's letters drawn after them, anywhere within a pixel, render none.
TEST(CardPartsAheadTest, OnceThePartsAreAheadACardsLettersRenderNoGlyph) {
  const platform::foundation::ScopedUserDefaults defaults;
  platform::ui::FontLibrary::registerBundledFonts();
  setUpCardPartsAhead({}, 1);
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  ASSERT_TRUE(queue.runUntilIdle());
  ASSERT_TRUE(queue.runIdleTasks());
  (void)QuorinCardAlert::made(); // the alert made ahead is not left to the tests after this one
  View host(Rect{{0, 0}, {600, 40}});
  const std::size_t before = platform::ui::testing::renderedGlyphs();
  for (const CardFace& face : cardFaces())
    for (const double place : {0.0, 0.3, 0.55, 0.8}) {
      SCOPED_TRACE(faceText(face.name, face.size) + " at " + std::to_string(place));
      platform::ui::Label label(Rect{{place, 4}, {580, 30}});
      label.setFont(face.font());
      label.setText("Quartz jinx, fifty BLOCKs vow: 42% (2d6 + 3)...");
      host.addSubview(&label);
      (void)host.renderedImage();
      label.removeFromSuperview();
      EXPECT_EQ(platform::ui::testing::renderedGlyphs(), before);
    }
}

// The card a tap opens sets its kind's actions (a monster's spells and camera): an icon not decoded
// ahead would be read and drawn from its file on that gesture. Once the parts are ahead, every
// action's icon shows with its file gone.
TEST(CardPartsAheadTest, EveryCardActionsIconIsDecodedAhead) {
  const platform::foundation::ScopedUserDefaults defaults;
  platform::ui::FontLibrary::registerBundledFonts();
  std::vector<QuorinCardActions> withIcons;
  for (int action = QuorinCardActions::text; action <= QuorinCardActions::money; ++action)
    if (const QuorinCardActions shown(static_cast<QuorinCardActions::Case>(action)); !shown.icon().isEmpty())
      withIcons.push_back(shown);
  ASSERT_GT(withIcons.size(), 10u);
  const QTemporaryDir copy;
  ASSERT_TRUE(copy.isValid());
  const std::filesystem::path resources = copy.path().toStdString();
  const char* named = std::getenv("VELMORA_RESOURCE_DIR");
  const std::string kept = named ? named : "";
  const std::filesystem::path original = platform::foundation::resourceDirectory();
  std::filesystem::copy(original / "framework", resources / "framework",
                        std::filesystem::copy_options::recursive);
  setenv("VELMORA_RESOURCE_DIR", resources.c_str(), 1);
  setUpCardPartsAhead({}, 1);
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  const bool ran = queue.runUntilIdle() && queue.runIdleTasks();
  (void)QuorinCardAlert::made(); // the alert made ahead is not left to the tests after this one
  std::filesystem::remove_all(resources / "framework" / "images");
  for (const QuorinCardActions& action : withIcons)
    EXPECT_FALSE(action.icon().isEmpty()) << action.proper();
  if (named) {
    setenv("VELMORA_RESOURCE_DIR", kept.c_str(), 1);
  } else {
    unsetenv("VELMORA_RESOURCE_DIR");
  }
  EXPECT_TRUE(ran);
}

} // namespace
} // namespace quorin
