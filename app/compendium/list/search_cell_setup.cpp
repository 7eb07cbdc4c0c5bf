#include "app/compendium/list/search_cell_setup.h"

#include "app/universal/object/uvl_object.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/services/main_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr double kWhiteTextContrast = 1.5;

using SourceIcons = std::vector<std::pair<quorin::DnDSourceType, platform::graphics::Image>>;

// The source icons, read and drawn once, on a thread of their own: rows are set up again on every
// keystroke and every scroll, and the first rows shown after a launch should not wait for the files.
const std::shared_future<SourceIcons>& sourceIcons() {
  static const std::shared_future<SourceIcons> icons =
      std::async(std::launch::async, [] {
        SourceIcons drawn;
        for (const quorin::DnDSourceType source : quorin::DnDSourceType::allCases())
          drawn.emplace_back(source, source.icon());
        return drawn;
      }).share();
  return icons;
}

const platform::graphics::Image& sourceIcon(quorin::DnDSourceType type) {
  return std::ranges::find(sourceIcons().get(), type, &SourceIcons::value_type::first)->second;
}

// Enough of the list to meet each kind and source it holds near its start; and no more rows than
// kinds and sources there are, about.
constexpr std::size_t kObjectsLookedAt = 2000;
constexpr std::size_t kMostRows = 24;
// The letters names and subtitles are written in, a row's width of them at a time.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 '-,.()/&:+!?";
constexpr std::size_t kLettersAtATime = 16;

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

// Lays the row out and draws it offscreen: what it draws stays made for the rows on screen.
void draw(quorin::QuorinSearchCell& row) {
  row.setNeedsLayout();
  (void)row.renderedImage();
}

} // namespace

void drawSearchRowsAhead(const UVLObjectList& objects, platform::graphics::Size rowSize) {
  // The spare row goes before Qt's application object does, if its turns have not run by then.
  static QPointer<quorin::QuorinSearchCell> spare;
  static const bool deletedAtTheEnd = [] {
    qAddPostRoutine([] { delete spare.data(); });
    return true;
  }();
  (void)deletedAtTheEnd;
  if (spare || objects.empty()) return;
  spare = new quorin::QuorinSearchCell;
  spare->setFrame({{0, 0}, rowSize});
  std::vector<platform::services::MainQueue::Task> turns;
  for (const UVLObjectPtr& object : samples(objects))
    turns.emplace_back([object] {
      if (!spare) return;
      setUp(*spare, *object);
      draw(*spare);
    });
  for (std::size_t start = 0; start < kLetters.size(); start += kLettersAtATime)
    turns.emplace_back([letters = std::string(kLetters.substr(start, kLettersAtATime))] {
      if (!spare) return;
      spare->title->setText(letters);
      spare->subtitle->setText(letters);
      draw(*spare);
    });
  turns.emplace_back([] { delete spare.data(); });
  platform::services::MainQueue::main().oneATurn(std::move(turns));
}

void prepareSourceIcons() {
  (void)sourceIcons();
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
