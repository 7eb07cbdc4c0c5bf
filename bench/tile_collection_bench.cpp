// A collection of 200 tiles with shadows, as the home screen and the library show them: the
// collection built, laid out and drawn for the first time; one scroll step (move, lay out the
// cells that come into view, draw); and the 200 tiles themselves built and laid out outside a
// collection. One 60 Hz frame is 16.7 ms.

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/tiles/cvl_tile_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_flow_layout.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::CollectionView;
using platform::ui::IndexPath;
using quorin::CVLTileCell;
using quorin::VLCardState;
using quorin::VLTileView;

constexpr std::int64_t kTiles = 200;
constexpr Rect kScreen(0, 0, 1024, 768);
// Used both to register the cell and to dequeue it; the two must agree.
const std::string kIdentifier = "tileCell";

// The tinted icons are made on the first call and kept for the rest of the program. Benchmarks
// that build tiles inside their loop call this beforehand, so the tinting is not timed.
const std::vector<Image>& icons() {
  static const std::vector<Image> list = [] {
    std::vector<Image> made;
    for (const auto& icon : quorin::ZiVUzeri::constants::classIcons())
      made.push_back(icon.icon().tinted(Color::white()));
    return made;
  }();
  return list;
}

void fill(VLTileView& tile, std::int64_t index) {
  const auto& all = icons();
  // Cycles through one to six icons: tile 0 shows one, tile 5 shows six, tile 6 one again. The
  // icon list must therefore hold at least six entries.
  const std::size_t count = static_cast<std::size_t>(index % 6) + 1;
  std::vector<Image> shown(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
  tile.setUp(VLCardState::medium, "Campaign " + std::to_string(index), "Lost Mine of Phandelver",
             "4 characters · session 12", shown);
  tile.set(Color::fromRgb255(241, 90, 37), Color::fromRgb255(178, 34, 52));
}

class Tiles : public platform::ui::CollectionViewDataSource {
public:
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override { return kTiles; }
  platform::ui::CollectionViewCell* cellForItemAt(CollectionView& collection, IndexPath indexPath) override {
    // The cast depends on the identifier being registered with the nib of CVLTileCell, as Screen
    // does. A reused cell still shows its former tile, so fill sets its texts, icons and colours
    // each time.
    auto* cell = dynamic_cast<CVLTileCell*>(collection.dequeueReusableCell(kIdentifier, indexPath));
    fill(*cell->card, indexPath.row);
    return cell;
  }
};

// A collection of three columns of tiles, 110 points high.
struct Screen {
  Screen() : collection(kScreen, layout()) {
    collection.registerNib(CVLTileCell::nib(), kIdentifier);
    collection.setDataSource(&tiles);
  }
  // Static because it runs in the initializer list, before any member exists. Three tiles need 3 ×
  // 330 + 2 × 4 + 24 = 1022 points of the 1024 available, so a wider tile or inset would cost a
  // column.
  static std::shared_ptr<platform::ui::CollectionViewFlowLayout> layout() {
    auto flow = std::make_shared<platform::ui::CollectionViewFlowLayout>();
    flow->setItemSize({330, 110});
    flow->setSectionInset({12, 12, 12, 12});
    flow->setMinimumLineSpacing(8);
    flow->setMinimumInteritemSpacing(4);
    return flow;
  }
  // Declared before the collection, so it is destroyed after it and the data source pointer stays
  // valid throughout the collection's life.
  Tiles tiles;
  CollectionView collection;
};

void paint(platform::ui::View& view, QImage& image) {
  QPainter painter(&image);
  view.render(&painter);
}

void BM_TileCollectionBuildLayOutAndDraw(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  icons();
  QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // Made inside the loop, so each iteration starts without any cells; destroying the collection
    // is timed as well.
    Screen screen;
    screen.collection.layoutIfNeeded();
    paint(screen.collection, image);
    benchmark::DoNotOptimize(image.bits());
    // No event loop runs here, so queued events are delivered by hand. Their cost then counts
    // towards this iteration and they do not pile up.
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_TileCollectionBuildLayOutAndDraw)->Unit(benchmark::kMillisecond);

void BM_TileCollectionScrollStep(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  Screen screen;
  // The first screen is laid out before timing starts, leaving only the steps to be measured.
  screen.collection.layoutIfNeeded();
  QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
  const double end = screen.collection.maximumContentOffset().y;
  double y = 0;
  for (auto _ : state) {
    // Goes back to the top when the next step would pass the end. Rows are 118 points apart, so at
    // 20 points a step a new row appears about every sixth iteration, and the other steps mostly
    // move and draw.
    y = y + 20 > end ? 0 : y + 20;
    screen.collection.setContentOffset({0, y});
    screen.collection.layoutIfNeeded();
    paint(screen.collection, image);
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_TileCollectionScrollStep)->Unit(benchmark::kMillisecond);

void BM_TwoHundredTilesBuildAndLayOut(benchmark::State& state) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  icons();
  for (auto _ : state) {
    platform::ui::View canvas(kScreen);
    for (std::int64_t index = 0; index < kTiles; ++index) {
      // Repeats the collection's grid by hand: 334 is a tile's width plus 4, 118 its height plus
      // 8. Tile 4 is in column 1, row 1, at (346, 130). The division by 3 is in integers, which
      // gives the row.
      auto& tile = canvas.add<VLTileView>(Rect(12 + (index % 3) * 334.0, 12 + (index / 3) * 118.0, 330, 110));
      fill(tile, index);
    }
    // Lays out all 200 tiles, including those below the canvas's 768 points, and nothing is drawn,
    // so the time is not comparable with a single screen of the collection.
    canvas.layoutIfNeeded();
    // What the event loop would deliver before the next frame.
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_TwoHundredTilesBuildAndLayOut)->Unit(benchmark::kMillisecond);

} // namespace
