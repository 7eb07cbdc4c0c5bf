/*
 * Builds the cell shown for an empty compendium, with one button to create content and one to join
 * the Discord. Views are made in the builder, given their titles and colours when the nib wakes,
 * and placed by plain frames on each layout pass.
 */
#include "app/ui/cells/empty_compendium_cell.h"

#include "app/ui/program_nib.h"
#include "framework/look/zi_vu_zeri.h"

#include <memory>

namespace velmora {

namespace {

constexpr double kEmptyCompendiumMargin = 16;
constexpr double kEmptyCompendiumButtonHeight = 50;

// The outlets must be set here, since waking and layout both use them unchecked. The cover is
// added after the build button and therefore lies on top of it.
std::unique_ptr<platform::ui::View> buildEmptyCompendiumCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<EmptyCompendiumCell>();
  platform::ui::View& content = *cell->contentView();
  cell->buildButton = &content.add<quorin::VLSocialMediaButton>();
  cell->buildCover = &content.add<platform::ui::Button>();
  cell->discordButton = &content.add<quorin::VLSocialMediaButton>();
  return cell;
}

} // namespace

platform::ui::Nib EmptyCompendiumCell::nib() {
  return programNib("EmptyCompendiumCell", buildEmptyCompendiumCell);
}

void EmptyCompendiumCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  discordButton->setPlatform(quorin::VLSocialMediaPlatform::discord);
  discordButton->setTitle("Join our Discord");
  // In 0 to 255 terms the pair is 182, 36, 13 and 241, 90, 37.
  buildButton->setColors(
      {platform::graphics::Color(0.7137254901960784, 0.1411764705882353, 0.050980392156862744, 1),
       platform::graphics::Color(0.9450980392156862, 0.35294117647058826, 0.1450980392156863, 1)});
  buildButton->setIcon(quorin::ZiVUzeri(quorin::ZiVUzeri::miniVelmora).icon());
  buildButton->setTitle("Create New Content");
}

// For a content width of 320 both buttons are 320 - 32 = 288 wide; the first spans 16 to 66
// vertically and the second starts at 2 * 16 + 50 = 82.
void EmptyCompendiumCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const platform::graphics::Rect bounds = contentView()->bounds();
  const double width = bounds.width() - 2 * kEmptyCompendiumMargin;
  const platform::graphics::Rect build{kEmptyCompendiumMargin, kEmptyCompendiumMargin, width,
                                       kEmptyCompendiumButtonHeight};
  buildButton->setFrame(build);
  // Shares the build button's frame so that it covers exactly that button.
  buildCover->setFrame(build);
  discordButton->setFrame({kEmptyCompendiumMargin, 2 * kEmptyCompendiumMargin + kEmptyCompendiumButtonHeight,
                           width, kEmptyCompendiumButtonHeight});
}

} // namespace velmora
