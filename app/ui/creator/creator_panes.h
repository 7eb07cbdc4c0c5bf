#pragma once

// What the creators' own pages share: a picker pane and a list pane reporting to the creator, the
// page case a pane belongs to (by the tag the paged form gave it) and the colours of a list row.

#include "app/ui/screen_colors.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_list_pane_item.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_picker_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/view.h"

#include <memory>
#include <optional>

namespace velmora {

inline constexpr auto kCreatorPaneDarkGrey = platform::graphics::Color::fromRgb255(53, 65, 71);

/// A wheel reporting to `delegate`, set up at once (its build-time report of row 0 comes before the
/// form tags it, so it changes nothing).
inline vlo::VLOPaneRequest creatorPickerPane(vlo::VLOPickerPaneDelegate* delegate) {
  auto pane = std::make_unique<vlo::VLOPickerPane>();
  pane->delegate = delegate;
  pane->setUpPicker();
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

/// A list in the creation colour (dark grey lightened by 20 in dark mode), without a status button.
inline vlo::VLOPaneRequest creatorListPane(platform::graphics::Color creationColor,
                                           vlo::VLOListPaneDelegate* delegate) {
  const auto color = screen_colors::isDark() ? kCreatorPaneDarkGrey.lightened(20) : creationColor;
  auto pane = std::make_unique<vlo::VLOListPane>(color, false);
  pane->delegate = delegate;
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

/// The page of `Pages` whose position is the pane's tag; none for another tag.
template <class Pages>
std::optional<Pages> creatorPageOf(const platform::ui::View& pane) {
  const auto tag = pane.tag();
  if (tag < 0 || tag >= std::ssize(Pages::allCases())) return std::nullopt;
  return Pages::allCases()[static_cast<std::size_t>(tag)];
}

/// A row with the creators' colours: white with black text, or grey with white text in dark mode.
inline vlo::VLOListPaneItem creatorListRow() {
  vlo::VLOListPaneItem item;
  const bool dark = screen_colors::isDark();
  item.textColor = dark ? platform::graphics::Color::white() : platform::graphics::Color::black();
  item.backerColor = dark ? kCreatorPaneDarkGrey.lightened(30) : platform::graphics::Color::white();
  return item;
}

} // namespace velmora
