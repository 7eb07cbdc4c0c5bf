#pragma once

// What the creators' own pages share: a picker pane, a list pane and a pane of toggle buttons
// reporting to the creator, the page case a pane belongs to (by the tag the paged form gave it) and the
// colours of a list row.

#include "app/ui/screen_colors.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_list_pane_item.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/graphics/color.h"
#include "platform/ui/view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// Toggle buttons named `names` in `color`, each flipped by its press before `delegate` hears of it.
/// No page of toggle buttons has a status to show: the pane shows none, rather than an empty button
/// under the toggles.
inline vlo::VLOPaneRequest creatorToggleButtonsPane(const std::vector<std::string>& names,
                                                    platform::graphics::Color color,
                                                    vlo::VLOWrappingListPaneDelegate* delegate) {
  auto pane = std::make_unique<vlo::VLOWrappingListPane>();
  pane->setUpWrappingListFor(names, color);
  pane->toggleButtonsAutomatically = true;
  pane->showStatus(false);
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
