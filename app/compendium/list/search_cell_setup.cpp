#include "app/compendium/list/search_cell_setup.h"

#include "app/universal/object/uvl_object.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/ui/quorin_search_cell.h"

#include <algorithm>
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

} // namespace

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
