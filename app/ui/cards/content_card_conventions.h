#pragma once

// What every content card's filler shares: the two per-card style sets, the labelled line, the
// origin icon, the source-and-tags footer and the resets of the optional header parts. A filler
// writes the same content into both layouts of a card, the horizontal one first, through
// `QuorinCardAlertView::changeForms`: a layout not built yet gets it when it is, so what a filler
// writes holds its own copy of the content.

#include "app/ui/vl_fonts.h"
#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/cards/quorin_card_view.h"
#include "platform/graphics/font.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {
class VLSource;
} // namespace quorin

namespace velmora {

/// Medium 16 with regular spans, in the text colour of the current appearance; built anew per card.
VLTextStyleGroup cardLineStyles();
/// Light 13 with bold, medium and (16, underlined) boldUnderline spans; built anew per card.
VLTextStyleGroup cardDescriptionStyles();
/// The faces of the two style sets.
std::vector<platform::graphics::Font> cardStyleFonts();

/// `label` + "<regular>" + `value` + "</regular>": the label in the set's base face, the value in
/// its regular face.
std::string labelledLine(std::string_view label, std::string_view value);
/// `markup` rendered with `styles` into `label`, which is shown.
void setStyledText(platform::ui::Label& label, std::string_view markup, const VLTextStyleGroup& styles);
/// Plain `text`, shown.
void setPlainText(platform::ui::Label& label, std::string text);
/// Hides the label and leaves its text.
void hideLine(platform::ui::Label& label);
/// Hides the top's left lines `from` up to, not including, `to`.
void hideLines(quorin::QuorinCardTopView& top, std::size_t from, std::size_t to);
/// "custom" or "standard", for the kind line of content that is home-made or built in.
const char* customOrStandard(bool isCustom);

/// A custom tag's stored name or a built-in tag's display name, with the error names of missing
/// ones.
std::string tagDisplayName(const UVLTag& tag);
std::vector<std::string> tagNames(const std::vector<UVLTag>& tags);
/// The source's readable text (when not empty), then "Tags: " and the tag names (when any), a
/// blank line apart; "" for neither.
std::string sourceAndTagsText(const quorin::VLSource* source, const std::vector<UVLTag>& tags);

/// The origin icon: hidden without a source type, else the type's icon shown.
void setOriginIcon(quorin::QuorinCardTopView& top, std::optional<quorin::DnDSourceType> sourceType);
/// The badge's title and colour (its title turns white or black by contrast); the second badge
/// hidden.
void setBadge(quorin::QuorinCardTopView& top, const std::string& title, platform::graphics::Color color);

/// Both layouts: the ability row hidden and emptied, the lower label cleared.
void resetCardExtras(quorin::QuorinCardAlertView& card);
/// Both layouts: the lower label hidden and emptied.
void clearLowerLabel(quorin::QuorinCardAlertView& card);

/// A filler of one layout.
template <class Value>
using LayoutBuilder = void (*)(const Value& value, quorin::QuorinCardView& layout);

/// The layout-builder sequence: the card colour, the extras reset, then `builder` on the
/// horizontal and the vertical layout, with a copy of `value`.
template <class Value>
void fillWithBuilder(quorin::QuorinCardAlertView& card, const Value& value, platform::graphics::Color color,
                     LayoutBuilder<Value> builder) {
  card.setActionButtons(color);
  resetCardExtras(card);
  card.changeForms([value, builder](quorin::QuorinCardView& layout) { builder(value, layout); });
}

} // namespace velmora
