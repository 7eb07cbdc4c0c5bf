#include "framework/ui/cards/card_parts_ahead.h"

#include <cstddef>
#include <memory>
#include <utility>

#include <QPointer>
#include <QString>

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/card_palette.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_horz_view.h"
#include "platform/services/main_queue.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/font_library.h"
#include "platform/ui/glyphs_ahead.h"
#include "platform/ui/shadow_cache.h"

namespace quorin {
namespace {

// A quarter of a window-sized picture's pixels: first touched in under a millisecond.
constexpr std::size_t kPictureSliceBytes = std::size_t(1) << 20;

// Printable ASCII and the ellipsis a cut text ends in: what most of any card shows.
QString cardCharacters() {
  QString characters;
  for (char character = ' '; character <= '~'; ++character)
    characters += QChar(character);
  return characters + QChar(0x2026);
}

// The views of `root`'s shown subtree, `root` too, that cast a shadow.
void addShadowCasters(platform::ui::View& root, std::vector<QPointer<platform::ui::View>>& casters) {
  if (root.isHidden()) return;
  if (root.layer().castsShadow()) casters.emplace_back(&root);
  for (platform::ui::View* subview : root.subviews())
    addShadowCasters(*subview, casters);
}

// One shadow a turn, when the main queue is idle: a shadow is blurred the first time a frame draws
// it, and a frame that shows a card would blur a dozen. At the scale of a frame's painter, which
// holds no pixel ratio of the device.
void makeShadowsWhenIdle(std::vector<QPointer<platform::ui::View>> casters) {
  if (casters.empty()) return;
  platform::services::MainQueue::main().whenIdle([casters = std::move(casters)]() mutable {
    if (const QPointer<platform::ui::View> caster = casters.back())
      (void)platform::ui::ShadowCache::shared().castBy(caster->layer(), caster->presentedBounds().toQt(), 1);
    casters.pop_back();
    makeShadowsWhenIdle(std::move(casters));
  });
}

// A slice a turn, when the main queue is idle, until all are touched or a fade has taken them.
void touchFadePictureWhenIdle() {
  platform::services::MainQueue::main().whenIdle([] {
    if (platform::ui::FadePictureMemory::shared().touchReady(kPictureSliceBytes)) touchFadePictureWhenIdle();
  });
}

// The pixels of the picture the card fades in with, at the spare card's size, made ready when the
// main queue is idle; none once a card has taken the spare, whose fade maps its own.
void makeFadePictureWhenIdle(QPointer<QuorinCardAlertView> card) {
  platform::services::MainQueue::main().whenIdle([card] {
    if (card == nullptr || card != QuorinCardAlert::spareCard()) return;
    platform::ui::FadePictureMemory::shared().makeReady(card->size());
    touchFadePictureWhenIdle();
  });
}

} // namespace

void setUpCardPartsAhead(std::vector<platform::graphics::Font> styleFonts, double devicePixelRatio) {
  using platform::ui::FontLibrary;
  std::vector<platform::services::MainQueue::Task> parts;
  std::vector<QFont> glyphFonts;
  for (const CardFace& face : cardFaces()) {
    glyphFonts.push_back(face.font().qFont());
    parts.emplace_back([face] { FontLibrary::loadAndKeep(face.font()); });
  }
  for (platform::graphics::Font& font : styleFonts) {
    glyphFonts.push_back(font.qFont());
    parts.emplace_back([font = std::move(font)] { FontLibrary::loadAndKeep(font); });
  }
  // Decoded icons are kept by the icons themselves. The origin badges are left to their first
  // use: decoded this early, the letters they draw come out a few levels apart in every list row.
  for (ZiVUzeri::Case icon : QuorinCardHorzView::kDefaultIcons)
    parts.emplace_back([icon] { (void)ZiVUzeri(icon).icon(); });
  // Every action's, as the card a tap opens sets its own actions (a monster's camera and spells).
  for (int action = QuorinCardActions::text; action <= QuorinCardActions::money; ++action)
    parts.emplace_back(
        [action] { (void)QuorinCardActions(static_cast<QuorinCardActions::Case>(action)).icon(); });
  parts.emplace_back([] { QuorinCardAlert::makeSpare(); });
  // The shadows its shown views cast, most of which any card in this window casts again.
  parts.emplace_back([] {
    std::vector<QPointer<platform::ui::View>> casters;
    if (QuorinCardAlertView* card = QuorinCardAlert::spareCard()) addShadowCasters(*card, casters);
    makeShadowsWhenIdle(std::move(casters));
  });
  // A fade keeps its picture only where a pixel is a pixel of the screen.
  if (devicePixelRatio == 1)
    parts.emplace_back([] {
      if (QuorinCardAlertView* card = QuorinCardAlert::spareCard()) makeFadePictureWhenIdle(card);
    });
  // Qt renders a glyph the first time it draws it: the first card's frame would render them all.
  parts.emplace_back([glyphFonts = std::move(glyphFonts), devicePixelRatio] {
    platform::ui::GlyphsAhead::rasteriseWhenIdle(
        std::make_shared<platform::ui::GlyphsAhead>(glyphFonts, cardCharacters(), devicePixelRatio));
  });
  platform::services::MainQueue::main().oneATurn(std::move(parts));
}

} // namespace quorin
