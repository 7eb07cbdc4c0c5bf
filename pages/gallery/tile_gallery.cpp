// Renders the paged form's own tile (long, medium and short, with icons, without and with the
// round picture) and its titled box in light and dark appearance on the phone and the tablet,
// offscreen into PNG files: tile_gallery <output folder>.

#include <algorithm>
#include <string>
#include <vector>

#include "pages/quorin_mf_big_box.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_tile_view.h"
#include "platform/services/main_queue.h"
#include "platform/ui/testing/gallery.h"

namespace {

using namespace vlo;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;

const Color kCrimson = Color::fromRgb255(178, 34, 52);
const Color kTeal = Color::fromRgb255(22, 128, 128);
constexpr double kTileHeight = 100;
constexpr double kGap = 24;

std::vector<Image> classIcons(std::size_t count) {
  std::vector<Image> icons;
  const auto& all = VLOIcons::constants::classIcons();
  for (std::size_t index = 0; index < count; ++index)
    icons.push_back(all[index % all.size()].icon().tinted(Color::white()));
  return icons;
}

// One tile per row: the card pane's long tile, a medium and a short one, the placeholder, and the
// round picture; the titled box below them.
void build(View& host, double width) {
  struct TileRow {
    VLOCardState state;
    const char* title;
    std::size_t icons;
    bool twoColours;
  };
  const std::vector<TileRow> rows{{VLOCardState::long_, "Tordek", 1, true},
                                  {VLOCardState::medium, "Lost Mine", 3, false},
                                  {VLOCardState::short_, "Spellbook", 6, true},
                                  {VLOCardState::long_, "Unnamed", 0, false}};
  double y = kGap;
  for (const TileRow& row : rows) {
    auto& tile = host.add<VLOTileView>(Rect(kGap, y, width, kTileHeight));
    tile.setUp(row.state, row.title, "Level 3 Fighter", "Mountain Dwarf", classIcons(row.icons));
    tile.set(kCrimson, row.twoColours ? std::optional<Color>(kTeal) : std::nullopt);
    y += kTileHeight + kGap;
  }
  auto& portrait = host.add<VLOTileView>(Rect(kGap, y, width, kTileHeight));
  portrait.setUp(VLOCardState::long_, "Mialee", "Level 1 Wizard", "High Elf", std::nullopt);
  portrait.icon->setUp(VLCardIconState::characterIcon, {VLOIcons(VLOIcons::wizard).icon()});
  portrait.set(kTeal, std::nullopt);
  y += kTileHeight + kGap;
  auto& box = host.add<QuorinMFBigBox>();
  box.setFrame(Rect(kGap, y, width, 140));
  box.setUpFor("Personality Traits", "I am always polite and respectful. Nothing can shake my calm.");
}

void render(Gallery& gallery, const GalleryPass& pass) {
  View page(Rect({0, 0}, pass.screen));
  page.setBackgroundColor(pass.appearance.style == InterfaceStyle::dark ? Color::fromRgb255(53, 65, 71)
                                                                        : Color::white());
  build(page, std::min(pass.screen.width - 2 * kGap, 560.0));
  for (int round = 0; round < 3; ++round) {
    page.layoutIfNeeded();
    platform::services::MainQueue::main().runUntilIdle();
  }
  gallery.save(page, std::string(pass.device.name) + "_tiles_" + pass.appearance.modeName);
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "tile_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("tile pages", [&](const GalleryPass& pass) { render(*gallery, pass); });
}
