#include "app/compendium/list/search_rows_measured_ahead.h"

#include "app/compendium/list/search_cell_setup.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/line_break_cache.h"
#include "platform/ui/shaped_line_cache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace velmora {

namespace {

constexpr double kSliceNanoseconds = 1e6;
// The letters' own rows and other screens' texts keep room: a full cache starts over.
constexpr std::size_t kMostKeptLines = platform::ui::LineBreakCache::capacity / 2;

// The spare row stays for the next list's turns; it goes before Qt's application object does.
quorin::QuorinSearchCell& spareRow(platform::graphics::Size size) {
  static QPointer<quorin::QuorinSearchCell> spare;
  static const bool deletedAtTheEnd = [] {
    qAddPostRoutine([] { delete spare.data(); });
    return true;
  }();
  (void)deletedAtTheEnd;
  if (!spare) spare = new quorin::QuorinSearchCell;
  if (spare->frame().size != size) spare->setFrame({{0, 0}, size});
  return *spare;
}

// Everything but the texts that a row's measures read, and the caches that keep them: while all of
// it stays the same, a row measured before needs no measuring again.
struct MeasuredWith {
  std::uint64_t keptBreaks = 0;
  std::uint64_t keptShapes = 0;
  double width = 0;
  double dotsPerInch = 0;
  std::vector<QFont> fonts;
  bool operator==(const MeasuredWith&) const = default;

  static MeasuredWith now(const quorin::QuorinSearchCell& row) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {
        platform::ui::LineBreakCache::shared().generation(),
        platform::ui::ShapedLineCache::shared().generation(),
        row.frame().width(),
        screen != nullptr ? screen->logicalDotsPerInchY() : 0,
        {row.title->font().qFont(), row.subtitle->font().qFont(), row.bubble->titleLabel()->font().qFont()}};
  }
};

// The texts a row shows: they survive the store read anew, unlike the object that holds them.
using RowTexts = std::tuple<std::string, std::string, std::string>;

struct MeasuredRows {
  MeasuredWith with;
  std::set<RowTexts> rows;
};

// The rows measured in this process, with what they were measured with.
MeasuredRows& measuredRows() {
  static MeasuredRows measured;
  return measured;
}

std::size_t& rowsMeasured() {
  static std::size_t count = 0;
  return count;
}

// Set up as the row shows `object` and laid out: every label measured, and a text cut at the
// label's width broken at that width, as the row's drawing breaks it. Not again while what it
// measured is still kept.
void measure(quorin::QuorinSearchCell& row, UVLObject& object) {
  MeasuredRows& measured = measuredRows();
  if (MeasuredWith with = MeasuredWith::now(row); with != measured.with) measured = {std::move(with), {}};
  if (!measured.rows.emplace(object.name(), object.subtitle(), object.badgeText()).second) return;
  setUpTexts(row, object); // the source icon does not move the texts
  row.layoutIfNeeded();
  for (const platform::ui::Label* label : {row.title, row.subtitle, row.bubble->titleLabel()})
    (void)label->displayedLines();
  ++rowsMeasured();
  // Its own lines may have emptied a cache, and the lines measured before with it.
  if (MeasuredWith with = MeasuredWith::now(row); with != measured.with) measured = {std::move(with), {}};
}

struct MeasureTurns {
  std::vector<std::string> letters;
  std::size_t rows = 0;
  platform::graphics::Size rowSize;
  FirstRowsOf firstRows;
  std::function<bool()> wanted;
  std::size_t nextLetter = 0;
  UVLObjectList toMeasure; // what is left of the letter's rows, last first

  static bool& running() {
    static bool running = false;
    return running;
  }

  static void next(const std::shared_ptr<MeasureTurns>& turns) {
    platform::services::MainQueue::main().whenIdle([turns] {
      if (turns->run()) return next(turns);
      running() = false;
    });
  }

  bool more() const {
    return (!toMeasure.empty() || nextLetter < letters.size()) &&
           platform::ui::LineBreakCache::shared().size() < kMostKeptLines;
  }

  // One slice; false once done.
  bool run() {
    if (!wanted()) return false;
    QElapsedTimer clock;
    clock.start();
    while (more() && double(clock.nsecsElapsed()) < kSliceNanoseconds) {
      if (!toMeasure.empty()) {
        measure(spareRow(rowSize), *toMeasure.back());
        toMeasure.pop_back();
      } else if (std::optional<UVLObjectList> found = firstRows(letters[nextLetter], rows)) {
        toMeasure = std::move(*found);
        std::ranges::reverse(toMeasure);
        ++nextLetter;
      }
    }
    return more();
  }
};

} // namespace

void measureSearchRowsAhead(std::vector<std::string> letters, std::size_t rows,
                            platform::graphics::Size rowSize, FirstRowsOf firstRows,
                            std::function<bool()> wanted) {
  if (std::exchange(MeasureTurns::running(), true)) return; // an earlier list's are still measured
  MeasureTurns::next(std::make_shared<MeasureTurns>(
      MeasureTurns{std::move(letters), rows, rowSize, std::move(firstRows), std::move(wanted), 0, {}}));
}

std::size_t searchRowsMeasuredAhead() {
  return rowsMeasured();
}

} // namespace velmora
