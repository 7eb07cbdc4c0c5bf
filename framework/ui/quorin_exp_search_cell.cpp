/*
 * Makes the expanded search row: the constructor builds the shared row with wrapping turned on,
 * which also connects the outlets, and the nib's factory creates cells with an empty reuse
 * identifier.
 */
#include "framework/ui/quorin_exp_search_cell.h"

#include "framework/kit/library_nib.h"

namespace quorin {

namespace {

std::unique_ptr<platform::ui::View> buildExpSearchCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<QuorinExpSearchCell>();
  return cell;
}

} // namespace

QuorinExpSearchCell::QuorinExpSearchCell(std::string reuseIdentifier)
    : QuorinSearchAlertCell(std::move(reuseIdentifier)) {
  buildRow(*this, true);
}

platform::ui::Nib QuorinExpSearchCell::nib() {
  return libraryNib("QuorinExpSearchCell", buildExpSearchCell);
}

} // namespace quorin
