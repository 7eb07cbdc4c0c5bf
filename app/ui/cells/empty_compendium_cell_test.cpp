/*
 * Builds the cell from its nib, then checks its outlets, the link texts and where layout puts the
 * two buttons and the cover.
 */
#include "app/ui/cells/empty_compendium_cell.h"

#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(EmptyCompendiumCellTest, TheNibConnectsBothLinksAndCoversTheCreateButton) {
  platform::ui::FontLibrary::registerBundledFonts();
  auto cell = EmptyCompendiumCell::nib().instantiateAs<EmptyCompendiumCell>();
  ASSERT_NE(cell->buildButton, nullptr);
  ASSERT_NE(cell->discordButton, nullptr);
  ASSERT_NE(cell->buildCover, nullptr);

  EXPECT_EQ(cell->discordButton->platform, quorin::VLSocialMediaPlatform::discord);
  // A missing title becomes an empty string, in which the search finds nothing, so the check fails
  // instead of reading an empty optional.
  EXPECT_NE(cell->discordButton->button->currentTitle().value_or("").find("Join our Discord"),
            std::string::npos);
  EXPECT_NE(cell->buildButton->button->currentTitle().value_or("").find("Create New Content"),
            std::string::npos);

  // The cell gets a size first, since the frames compared below come out of this layout pass.
  cell->setFrame({0, 0, 320, 160});
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->buildCover->frame(), cell->buildButton->frame());
  EXPECT_GT(cell->buildButton->frame().width(), 0);
  EXPECT_GE(cell->discordButton->frame().minY(), cell->buildButton->frame().maxY());
}

} // namespace
} // namespace velmora
