/*
 * Builds the compact search row on top of the alert cell and passes each setter's value on to the
 * matching outlet. The nib's builder returns the cell just as constructed, because the constructor
 * has already run buildRow on it.
 */
#include "framework/ui/quorin_search_cell.h"

#include "framework/kit/library_nib.h"

namespace quorin {

namespace {

std::unique_ptr<platform::ui::View> buildSearchCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<QuorinSearchCell>();
  return cell;
}

} // namespace

QuorinSearchCell::QuorinSearchCell(std::string reuseIdentifier)
    : QuorinSearchAlertCell(std::move(reuseIdentifier)) {
  buildRow(*this, false);
}

platform::ui::Nib QuorinSearchCell::nib() {
  return libraryNib("QuorinSearchCell", buildSearchCell);
}

void QuorinSearchCell::numButtonIsHidden(bool isHidden) {
  numButton->setHidden(isHidden);
}

// Comparing first means that filling a row twice with one colour sets the background once.
void QuorinSearchCell::bubbleColor(const platform::graphics::Color& color) {
  // Rows of one kind share a colour: a row filled again mostly keeps its own.
  if (bubble->backgroundColor() != color) bubble->setBackgroundColor(color);
}

// None is passed on as it is, so a reused row drops its former title.
void QuorinSearchCell::bubbleTitle(const std::optional<std::string>& title) {
  bubble->setTitle(title);
}

void QuorinSearchCell::bubbleTitleColor(const platform::graphics::Color& color) {
  bubble->setTitleColor(color);
}

void QuorinSearchCell::bubbleInteractionEnabled(bool interactionEnabled) {
  bubble->setUserInteractionEnabled(interactionEnabled);
}

} // namespace quorin
