/*
 * Builds the bar over the keyboard and holds the paste path its users share: pasteInto takes the
 * text from pastableText, lets the caller's function rewrite it, and inserts the result.
 */
#include "sheets/vle_editing_toolbar.h"

#include "platform/foundation/text.h"
#include "platform/services/pasteboard.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::ui::AccessoryBarItem;

namespace {

constexpr double kSymbolItemWidth = 30;
constexpr double kDoneItemWidth = 50;

} // namespace

platform::ui::InputAccessoryBar* makeEditingToolbar(VLEEditingToolbarActions actions) {
  auto* bar = new platform::ui::InputAccessoryBar();
  bar->setTintColor(VLEActions().getAppBaseColor().value_or(kDefaultTagColor));
  // The leading flexible space takes the spare width and so pushes the three buttons to the
  // trailing edge.
  bar->setItems({
      AccessoryBarItem::flexibleSpace(),
      AccessoryBarItem::titled("\U0001F5D1", AccessoryBarItem::Style::plain, std::move(actions.clear))
          .setWidth(kSymbolItemWidth),
      AccessoryBarItem::titled("\U0001F4CB", AccessoryBarItem::Style::plain, std::move(actions.paste))
          .setWidth(kSymbolItemWidth),
      AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, std::move(actions.done))
          .setWidth(kDoneItemWidth),
  });
  bar->sizeToFit();
  return bar;
}

std::optional<std::string> pastableText() {
  auto text = platform::services::Pasteboard::general().string();
  // Only the test uses the trimmed copy; the text is returned with its blanks, so " Ketch" keeps
  // its leading one.
  if (!text || platform::foundation::trimmingWhitespace(*text).empty()) return std::nullopt;
  return text;
}

bool pasteInto(platform::ui::TextInput& input, std::string (*shape)(const std::string&)) {
  const auto pasted = pastableText();
  if (!pasted) return false;
  // The result tells that there was text to paste, not that the input changed: a `shape` returning
  // "" still gives true.
  input.insertText(shape ? shape(*pasted) : *pasted);
  return true;
}

} // namespace vle
