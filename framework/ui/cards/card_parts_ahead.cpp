#include "framework/ui/cards/card_parts_ahead.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/card_palette.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_horz_view.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"

namespace quorin {

void setUpCardPartsAhead(std::vector<platform::graphics::Font> styleFonts) {
  using platform::ui::FontLibrary;
  std::vector<platform::services::MainQueue::Task> parts;
  for (const CardFace& face : cardFaces())
    parts.emplace_back([face] { FontLibrary::loadAndKeep(face.font()); });
  for (platform::graphics::Font& font : styleFonts)
    parts.emplace_back([font = std::move(font)] { FontLibrary::loadAndKeep(font); });
  // Decoded icons are kept by the icons themselves. The origin badges are left to their first
  // use: decoded this early, the letters they draw come out a few levels apart in every list row.
  for (ZiVUzeri::Case icon : QuorinCardHorzView::kDefaultIcons)
    parts.emplace_back([icon] { (void)ZiVUzeri(icon).icon(); });
  parts.emplace_back([] { (void)QuorinCardActions(QuorinCardActions::dismiss).icon(); });
  parts.emplace_back([] { QuorinCardAlert::makeSpare(); });
  platform::services::MainQueue::main().oneATurn(std::move(parts));
}

} // namespace quorin
