#include "app/compendium/list/search_rows_measured_ahead.h"

#include "app/compendium/list/search_cell_setup.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/line_break_cache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

constexpr double kSliceNanoseconds = 1e6;
// The letters' own rows and other screens' texts keep room: a full cache starts over.
constexpr std::size_t kMostKeptLines = platform::ui::LineBreakCache::capacity / 2;

// The spare row goes before Qt's application object does, if its turns have not ended by then.
QPointer<quorin::QuorinSearchCell>& spareRow() {
  static QPointer<quorin::QuorinSearchCell> spare;
  static const bool deletedAtTheEnd = [] {
    qAddPostRoutine([] { delete spare.data(); });
    return true;
  }();
  (void)deletedAtTheEnd;
  return spare;
}

// Set up as the row shows `object` and laid out: every label measured, and a text cut at the
// label's width broken there, as the row's drawing breaks it.
void measure(quorin::QuorinSearchCell& row, UVLObject& object) {
  setUpTexts(row, object); // the source icon does not move the texts
  row.layoutIfNeeded();
  for (const platform::ui::Label* label : {row.title, row.subtitle, row.bubble->titleLabel()})
    (void)label->displayedLines();
}

struct MeasureTurns {
  std::vector<std::string> letters;
  std::size_t rows = 0;
  FirstRowsOf firstRows;
  std::function<bool()> wanted;
  std::size_t nextLetter = 0;
  UVLObjectList toMeasure; // what is left of the letter's rows, last first

  static void next(const std::shared_ptr<MeasureTurns>& turns) {
    platform::services::MainQueue::main().async([turns] {
      if (turns->run()) return next(turns);
      delete spareRow().data();
    });
  }

  bool more() const {
    return (!toMeasure.empty() || nextLetter < letters.size()) && spareRow() &&
           platform::ui::LineBreakCache::shared().size() < kMostKeptLines;
  }

  // One slice; false once done.
  bool run() {
    if (!wanted()) return false;
    QElapsedTimer clock;
    clock.start();
    while (more() && double(clock.nsecsElapsed()) < kSliceNanoseconds) {
      if (!toMeasure.empty()) {
        measure(*spareRow(), *toMeasure.back());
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
  QPointer<quorin::QuorinSearchCell>& spare = spareRow();
  if (spare) return; // an earlier list's are still measured
  spare = new quorin::QuorinSearchCell;
  spare->setFrame({{0, 0}, rowSize});
  MeasureTurns::next(std::make_shared<MeasureTurns>(
      MeasureTurns{std::move(letters), rows, std::move(firstRows), std::move(wanted), 0, {}}));
}

} // namespace velmora
