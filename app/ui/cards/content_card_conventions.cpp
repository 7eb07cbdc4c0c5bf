/*
 * Supplies the shared steps from which card fillers compose a layout. A filler takes a style set,
 * wraps its values with labelledLine, renders them through setStyledText and hides the lines it
 * has no content for. The header helpers set the badge and the origin icon, while the two resets
 * go through changeForms and so reach both layouts of a card.
 */
#include "app/ui/cards/content_card_conventions.h"

#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_source.h"
#include "framework/support/text_helpers.h"
#include "platform/ui/font_library.h"

#include <utility>

namespace velmora {

using platform::graphics::Color;

// The regular entry is what the span written by labelledLine refers to; without it the value would
// have no style of its own.
VLTextStyleGroup cardLineStyles() {
  return *VLFonts::richTextStyles(DnDFonts::dMedium, {DnDFonts::dRegular}, VLFonts::textColor(), {}, 16);
}

VLTextStyleGroup cardDescriptionStyles() {
  return *VLFonts::richTextStyles(DnDFonts::dLight, {DnDFonts::dBold, DnDFonts::dMedium},
                                  VLFonts::textColor(), {DnDFonts::boldUnderline(16)}, 13);
}

// Each group gives its base font first, then its named styles. Nothing is merged, so one face used
// at two sizes gives two entries.
std::vector<platform::graphics::Font> cardStyleFonts() {
  std::vector<platform::graphics::Font> fonts;
  for (const VLTextStyleGroup& group : {cardLineStyles(), cardDescriptionStyles()}) {
    fonts.push_back(platform::ui::FontLibrary::font(group.base.fontName, group.base.pointSize));
    for (const auto& [name, style] : group.styles)
      fonts.push_back(platform::ui::FontLibrary::font(style.fontName, style.pointSize));
  }
  return fonts;
}

// The value goes in as it is, so any markup inside it becomes part of the line's markup.
std::string labelledLine(std::string_view label, std::string_view value) {
  std::string line(label);
  line.append("<regular>").append(value).append("</regular>");
  return line;
}

void setStyledText(platform::ui::Label& label, std::string_view markup, const VLTextStyleGroup& styles) {
  // A long value (a skill list, a spell's components) wraps instead of running under the badge.
  label.setNumberOfLines(0);
  label.setAttributedText(styles.render(markup));
  // Undoes an earlier hideLine when the same label is used again.
  label.setHidden(false);
}

void setPlainText(platform::ui::Label& label, std::string text) {
  label.setText(std::move(text));
  label.setHidden(false);
}

void hideLine(platform::ui::Label& label) {
  label.setHidden(true);
}

void hideLines(quorin::QuorinCardTopView& top, std::size_t from, std::size_t to) {
  const auto labels = top.leftLabels();
  for (std::size_t index = from; index < to; ++index)
    hideLine(*labels[index]);
}

const char* customOrStandard(bool isCustom) {
  return isCustom ? "custom" : "standard";
}

std::string tagDisplayName(const UVLTag& tag) {
  return tag.name();
}

std::vector<std::string> tagNames(const std::vector<UVLTag>& tags) {
  std::vector<std::string> names;
  names.reserve(tags.size());
  for (const UVLTag& tag : tags)
    names.push_back(tagDisplayName(tag));
  return names;
}

// Only parts with text enter the list, so the separator can stand only between two real parts. A
// source with empty readable text counts like no source: with one tag named Home Rule the result
// is just "Tags: Home Rule".
std::string sourceAndTagsText(const quorin::VLSource* source, const std::vector<UVLTag>& tags) {
  std::vector<std::string> parts;
  if (source != nullptr) {
    std::string readable = source->readable();
    if (!readable.empty()) parts.push_back(std::move(readable));
  }
  const std::string names = quorin::joinedText(tagNames(tags), ", ");
  if (!names.empty()) parts.push_back("Tags: " + names);
  return quorin::joinedText(parts, "\r\n\r\n");
}

void setOriginIcon(quorin::QuorinCardTopView& top, std::optional<quorin::DnDSourceType> sourceType) {
  if (!sourceType) {
    top.subbubbleImage->setHidden(true);
    return;
  }
  // The image is replaced before the view is shown, so an icon from an earlier fill does not
  // appear. Without a type the old image stays in the hidden view.
  top.subbubbleImage->setImage(sourceType->icon());
  top.subbubbleImage->setHidden(false);
}

void setBadge(quorin::QuorinCardTopView& top, const std::string& title, Color color) {
  top.bubbleTitle(title);
  top.bubbleColor(color);
  top.subbubbleIsHidden(true);
}

void clearLowerLabel(quorin::QuorinCardAlertView& card) {
  card.changeForms([](quorin::QuorinCardView& layout) {
    layout.topView()->shouldShowLeftLowerLabel(false);
    layout.topView()->leftLowerLabel->setText("");
  });
}

// Contents are emptied as well as hidden, so showing the row again does not bring back old values.
// The callbacks capture nothing, which lets them run later for a layout that is not built yet.
void resetCardExtras(quorin::QuorinCardAlertView& card) {
  card.changeForms([](quorin::QuorinCardView& layout) {
    layout.topView()->shouldShowStats(false);
    layout.topView()->stats->setUpFor({});
  });
  clearLowerLabel(card);
}

} // namespace velmora
