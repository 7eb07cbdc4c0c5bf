// Renders every tile state, the icon arrangements, the add items and folders in light and dark
// appearance on the phone and the tablet, at zoom 1 and 2, offscreen into PNG files:
// tiles_gallery <output folder>.

#include <functional>
#include <string>
#include <vector>

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/tiles/cvl_add_cell.h"
#include "framework/ui/tiles/vl_folder_view.h"
#include "framework/ui/tiles/vl_tile_view.h"
#include "framework/ui/vl_add_cell.h"
#include "platform/services/main_queue.h"
#include "platform/ui/testing/gallery.h"

namespace {

using namespace quorin;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::InterfaceStyle;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;

const Color kOrange = Color::fromRgb255(241, 90, 37);
const Color kCrimson = Color::fromRgb255(178, 34, 52);
const Color kTeal = Color::fromRgb255(22, 128, 128);
constexpr double kTileHeight = 100;
constexpr double kGap = 24;

std::vector<Image> classIcons(std::size_t count) {
  std::vector<Image> icons;
  const auto& all = ZiVUzeri::constants::classIcons();
  // The index wraps around, so a count above the number of class icons repeats them from the start
  // instead of reading past the end.
  for (std::size_t index = 0; index < count; ++index)
    icons.push_back(all[index % all.size()].icon().tinted(Color::white()));
  return icons;
}

// Leaves a gap on both sides and stops at 560: a screen 390 wide gives 342, one 1024 wide gives
// 560.
double tileWidth(Size screen) {
  return std::min(screen.width - 2 * kGap, 560.0);
}

// Rows are 124 apart (100 of tile and 24 of gap), so row 0 starts at 24 and row 2 at 272. The host
// owns the tile; callers get a reference to fill.
VLTileView& addTile(View& host, Size screen, int row) {
  return host.add<VLTileView>(Rect(kGap, kGap + row * (kTileHeight + kGap), tileWidth(screen), kTileHeight));
}

// The three text layouts, each with one and with two colours.
void buildStates(View& host, Size screen) {
  struct Row {
    VLCardState state;
    const char* title;
    std::optional<Color> second;
  };
  const std::vector<Row> rows{
      {VLCardState::short_, "Short", kCrimson},  {VLCardState::short_, "Short", std::nullopt},
      {VLCardState::medium, "Medium", kCrimson}, {VLCardState::medium, "Medium", std::nullopt},
      {VLCardState::long_, "Long", kCrimson},    {VLCardState::long_, "Long", std::nullopt},
  };
  // The icon count follows index % 3 + 1, so the six rows show 1, 2, 3, 1, 2 and 3 icons. As each
  // layout takes two neighbouring rows, its two versions also differ in their icons.
  for (std::size_t index = 0; index < rows.size(); ++index) {
    VLTileView& tile = addTile(host, screen, static_cast<int>(index));
    const Row& row = rows[index];
    tile.setUp(row.state, std::string(row.title) + (row.second ? " · two colours" : " · one colour"),
               "Lost Mine of Phandelver", "4 characters · session 12", classIcons(index % 3 + 1));
    tile.rightBox->setText("12");
    tile.set(kOrange, row.second);
  }
}

// A badge, the spinner of a tile without colour, and a tile whose colour came after the spinner.
void buildBadgeAndLoading(View& host, Size screen) {
  VLTileView& badged = addTile(host, screen, 0);
  badged.setUp(VLCardState::medium, "With a badge", "Curse of Strahd", "Shared", classIcons(2));
  // The explicit optional selects the overload of set that takes an image; the later call with two
  // colours selects another one.
  badged.set(
      std::optional<Image>(ZiVUzeri(ZiVUzeri::filledStar).icon().tinted(Color::fromRgb255(255, 204, 0))));
  badged.set(kTeal, kOrange);
  VLTileView& loading = addTile(host, screen, 1);
  loading.setUp(VLCardState::medium, "Loading", "No colour yet", std::nullopt, std::nullopt);
  // No colour is ever set on this tile; laying it out at once puts it in the state that the
  // picture should show.
  loading.layoutIfNeeded();
  VLTileView& loaded = addTile(host, screen, 2);
  loaded.setUp(VLCardState::long_, "Loaded", "Colour given", std::nullopt, classIcons(1));
  // The layout has to come before the colour. With the two steps swapped, the tile would have its
  // colour from the start and the change from loading to loaded would not be drawn.
  loaded.layoutIfNeeded();
  loaded.set(kCrimson, std::nullopt);
}

// The placeholder, one to six icons, and a longer list.
void buildIcons(View& host, Size screen) {
  const double side = 88;
  // A width of 390 gives (390 - 24) / 112 = 3.27, so 3 columns. The lower bound of 1 keeps the
  // division and remainder below valid on a very narrow screen.
  const int columns = std::max(1, static_cast<int>((screen.width - kGap) / (side + kGap)));
  for (std::size_t count = 0; count <= 7; ++count) {
    const int position = static_cast<int>(count);
    // The remainder picks the column and the quotient the row: with 3 columns, position 4 lands in
    // column 1 of row 1, at (136, 136).
    auto& tile = host.add<VLTileView>(Rect(kGap + (position % columns) * (side + kGap),
                                           kGap + (position / columns) * (side + kGap), side, side));
    // A count of 0 passes an empty list, which is the placeholder case.
    tile.set(classIcons(count));
    tile.set(kOrange, kCrimson);
    tile.set(VLCardState::long_);
  }
}

void buildAddItems(View& host, Size screen) {
  // A nib that yields no view is skipped, and the other item is still drawn.
  if (std::unique_ptr<View> row = VLAddCell::nib().instantiate()) {
    row->setFrame(Rect(0, kGap, screen.width, 68));
    // The host takes the view over, so the unique_ptr must let go of it or it would be deleted
    // twice.
    host.addSubview(row.release());
  }
  if (std::unique_ptr<View> item = CVLAddCell::nib().instantiate()) {
    // The row above ends at 24 + 68 = 92, and one more gap puts this item at 116.
    item->setFrame(Rect(kGap, 2 * kGap + 68, 200, 120));
    host.addSubview(item.release());
  }
}

void buildFolders(View& host, Size screen) {
  struct Row {
    const char* title;
    std::vector<std::string> content;
    bool detail;
    bool icon;
    std::optional<Color> tags;
  };
  const std::vector<Row> rows{
      {"Spells",
       {"Fire Bolt", "Shield", "Misty Step", "Fireball", "Counterspell", "Haste"},
       true,
       true,
       kOrange},
      {"Monsters", {"Goblin", "Owlbear"}, false, true, kCrimson},
      {nullptr, {}, true, false, std::nullopt},
  };
  std::vector<VLFolderView*> folders;
  for (const Row& row : rows) {
    // The frame is provisional: the height and the vertical place are set in the last loop, once
    // the tags are known.
    auto& folder = host.add<VLFolderView>(Rect(kGap, kGap, tileWidth(screen), 150));
    // setTitle always writes a colour, so the title's present one is handed back to keep the look
    // of the current appearance.
    folder.setTitle(row.title ? std::optional<std::string>(row.title) : std::nullopt,
                    folder.title->textColor());
    if (!row.icon) folder.setIcon(std::nullopt);
    folder.setShowDetailButton(row.detail);
    folder.setUp(row.content, row.tags, std::nullopt);
    folders.push_back(&folder);
  }
  // VLFolderView::setUp posts its work to the main queue. Without running the queue here, the
  // folders would be measured before their tags arrive.
  platform::services::MainQueue::main().runUntilIdle();
  // Each as tall as its tags need, as a list of folders sizes them.
  double top = kGap;
  for (VLFolderView* folder : folders) {
    const double height = folder->sizeThatFits({tileWidth(screen), 0}).height;
    // Each folder starts one gap below the previous one, so top must grow by the measured height
    // and not by the provisional 150.
    folder->setFrame(Rect(kGap, top, tileWidth(screen), height));
    top += height + kGap;
  }
}

struct Entry {
  const char* name;
  std::function<void(View& host, Size screen)> build;
};

// The name becomes the start of the file name, so two entries must not share one.
const std::vector<Entry> kEntries{
    {"tile_states", buildStates}, {"tile_badge_and_loading", buildBadgeAndLoading},
    {"tile_icons", buildIcons},   {"tile_add_items", buildAddItems},
    {"folders", buildFolders},
};

} // namespace

// Returns 2 when the gallery can't be opened from the arguments, otherwise the result of
// rendering.
int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "tiles_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("tiles and folders", [&](const GalleryPass& pass) {
    for (const Entry& entry : kEntries) {
      // A new host for each entry and pass lets the views be built under that pass's appearance
      // and device, with nothing left from the one before.
      View host(Rect{{0, 0}, pass.screen});
      host.setBackgroundColor(pass.appearance.style == InterfaceStyle::dark
                                  ? Color::fromRgb255(30, 36, 40)
                                  : Color::fromRgb255(226, 230, 236));
      entry.build(host, pass.screen);
      // One built host is saved at both zooms, so the five entries give ten images in each pass.
      for (const int zoom : {1, 2})
        gallery->save(host,
                      std::string(entry.name) + "_" + pass.device.name + "_" + pass.appearance.name + "_x" +
                          std::to_string(zoom),
                      zoom);
    }
  });
}
