#include "app/compendium/list/search_cell_setup.h"

#include "app/universal/object/uvl_object.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/glyphs_ahead.h"
#include "platform/ui/label.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr double kWhiteTextContrast = 1.5;

// The source icons, drawn once: rows are set up again on every keystroke and every scroll.
const platform::graphics::Image& sourceIcon(quorin::DnDSourceType type) {
  static const std::vector<std::pair<quorin::DnDSourceType, platform::graphics::Image>> icons = [] {
    std::vector<std::pair<quorin::DnDSourceType, platform::graphics::Image>> drawn;
    for (const quorin::DnDSourceType source : quorin::DnDSourceType::allCases())
      drawn.emplace_back(source, source.icon());
    return drawn;
  }();
  return std::ranges::find(icons, type, &std::pair<quorin::DnDSourceType, platform::graphics::Image>::first)
      ->second;
}

// Enough of the list to meet each kind and source it holds near its start; and no more rows than
// kinds and sources there are, about.
constexpr std::size_t kObjectsLookedAt = 2000;
constexpr std::size_t kMostRows = 24;
// One object of each kind and source near the list's start.
UVLObjectList samples(const UVLObjectList& objects) {
  UVLObjectList picked;
  std::vector<std::pair<UVLType, std::optional<quorin::DnDSourceType>>> met;
  const std::size_t lookedAt = std::min(objects.size(), kObjectsLookedAt);
  for (std::size_t index = 0; index < lookedAt && picked.size() < kMostRows; ++index) {
    const UVLObjectPtr& object = objects[index];
    const std::pair kind{object->type, object->sourceType()};
    if (std::ranges::find(met, kind) != met.end()) continue;
    met.push_back(kind);
    picked.push_back(object);
  }
  return picked;
}

// Lays the row out and draws it offscreen, its texts and icon left out: its shadows stay made for
// the rows on screen; their glyphs are drawn ahead apart (`GlyphTurns`).
void drawWithoutTexts(quorin::QuorinSearchCell& row) {
  row.title->setText("");
  row.subtitle->setText("");
  row.bubbleTitle(std::nullopt);
  row.setNeedsLayout();
  (void)row.renderedImage();
}

// The fonts a row's texts show in: title, subtitle, badge and count.
std::vector<QFont> rowFonts(const quorin::QuorinSearchCell& row) {
  return {row.title->font().qFont(), row.subtitle->font().qFont(), row.bubble->titleLabel()->font().qFont(),
          row.numButton->titleLabel()->font().qFont()};
}

// Printable ASCII and the ellipsis a cut text ends in: what any row may show.
QString everyRowsCharacters() {
  QString characters;
  for (char character = ' '; character <= '~'; ++character)
    characters += QChar(character);
  return characters + QChar(0x2026);
}

// Each a small slice of a turn, so that a gesture meanwhile waits for one at most.
constexpr double kSliceMilliseconds = 1;

// The glyphs of the rows' fonts drawn ahead, one slice a turn: every row's characters first, then
// those beyond ASCII that the list's texts hold.
struct GlyphTurns {
  std::vector<QFont> fonts;
  double ratio = 1;
  std::function<std::optional<std::string>()> beyondAscii;
  std::function<void()> afterwards;
  std::unique_ptr<platform::ui::GlyphsAhead> drawing;
  // What the texts hold beyond ASCII is known once they are read: the turns stop there till then.
  bool textsRead = false;
  bool waitingForTexts = false;

  static void next(const std::shared_ptr<GlyphTurns>& turns) {
    platform::services::MainQueue::main().whenIdle([turns] { turns->run(turns); });
  }

  static void readTexts(const std::shared_ptr<GlyphTurns>& turns) {
    turns->textsRead = true;
    if (std::exchange(turns->waitingForTexts, false)) next(turns);
  }

  void run(const std::shared_ptr<GlyphTurns>& self) {
    if (!drawing) drawing = std::make_unique<platform::ui::GlyphsAhead>(fonts, everyRowsCharacters(), ratio);
    if (drawing->rasteriseFor(kSliceMilliseconds)) return next(self);
    if (!beyondAscii) return std::exchange(afterwards, nullptr)();
    // Characters still being made would hold the slice until they are: the turns wait to be told
    // the texts are read again instead.
    const std::optional<std::string> characters = textsRead ? beyondAscii() : std::nullopt;
    if (!characters) {
      textsRead = false;
      waitingForTexts = true;
      return;
    }
    beyondAscii = nullptr;
    drawing = std::make_unique<platform::ui::GlyphsAhead>(fonts, QString::fromStdString(*characters), ratio);
    next(self);
  }
};

} // namespace

std::function<void()> drawSearchRowsAhead(const UVLObjectList& objects, platform::graphics::Size rowSize,
                                          const platform::graphics::Font& searchFieldFont,
                                          double devicePixelRatio,
                                          std::function<std::optional<std::string>()> charactersBeyondAscii,
                                          std::function<bool()> wanted, std::function<void()> afterwards) {
  // The spare row goes before Qt's application object does, if its turns have not run by then.
  static QPointer<quorin::QuorinSearchCell> spare;
  static const bool deletedAtTheEnd = [] {
    qAddPostRoutine([] { delete spare.data(); });
    return true;
  }();
  (void)deletedAtTheEnd;
  // The turns of the list that called last; an earlier list's left undone give way to them.
  static std::uint64_t latest = 0;
  static std::function<bool()> latestWanted;
  if (objects.empty() || (spare && latestWanted())) return [] {};
  const std::uint64_t turns = ++latest;
  latestWanted = wanted;
  if (!spare) spare = new quorin::QuorinSearchCell;
  spare->setFrame({{0, 0}, rowSize});
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  for (const UVLObjectPtr& object : samples(objects))
    queue.whenIdle([object, turns, wanted] {
      // A row gone from the screen may hold stored objects that are gone too.
      if (!spare || turns != latest || !wanted()) return;
      setUpTexts(*spare, *object); // not its icon: see `drawWithoutTexts`
      drawWithoutTexts(*spare);
    });
  std::vector<QFont> fonts = rowFonts(*spare);
  fonts.push_back(searchFieldFont.qFont());
  auto glyphs = std::make_shared<GlyphTurns>(GlyphTurns{
      std::move(fonts), devicePixelRatio, std::move(charactersBeyondAscii), std::move(afterwards), nullptr});
  queue.whenIdle([glyphs, turns] {
    if (turns != latest) return;
    delete spare.data();
    GlyphTurns::next(glyphs);
  });
  return [glyphs] { GlyphTurns::readTexts(glyphs); };
}

Color badgeTextColor(const Color& bubble) {
  return Color::contrastRatio(bubble, Color::white()) > kWhiteTextContrast ? Color::white() : Color::black();
}

void setUp(quorin::QuorinSearchCell& cell, UVLObject& object) {
  setUpTexts(cell, object);
  cell.actionButton->setUserInteractionEnabled(false);
  if (const auto sourceType = object.sourceType()) {
    cell.actionButton->setHidden(false);
    cell.actionButton->setImage(sourceIcon(*sourceType));
  } else {
    cell.actionButton->setHidden(true);
  }
}

void setUpTexts(quorin::QuorinSearchCell& cell, UVLObject& object) {
  const Color color = object.color();
  cell.set(std::nullopt);
  cell.bubbleColor(color);
  cell.bubbleTitleColor(badgeTextColor(color));
  cell.bubbleTitle(object.badgeText());
  cell.title->setText(object.name());
  cell.subtitle->setText(object.subtitle());
}

void setUpFolder(quorin::QuorinSearchCell& cell, const std::string& name, const std::string& emoji,
                 const Color& color, const std::string& countText) {
  cell.bubbleTitle(emoji);
  cell.bubbleColor(color);
  cell.title->setText(name);
  cell.subtitle->setText(countText);
  cell.bubbleInteractionEnabled(false);
  cell.actionButton->setUserInteractionEnabled(false);
  cell.numButtonIsHidden(true);
  cell.actionButton->setHidden(true);
}

} // namespace velmora
