/*
 * Keeps six speeds, shows them as list rows and edits them in place. A press on a row opens a
 * number prompt, while the row's icon clears the speed at once. Answers from the prompt and from
 * the reset question are applied through `later` and a weak handle, so one that arrives after the
 * wrapper is gone is dropped. Each edit ends in `changed`, which asks the host to refresh its
 * review and this page's list; `takeSpeeds` loads values without telling the host.
 */
#include "app/ui/creator/page_wrappers/vlo_movement_page_wrapper.h"

#include "app/ui/cards/speed_summary.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/graphics/color.h"
#include "platform/ui/navigation_controller.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr Color kMovementRowDark = Color::fromRgb255(83, 95, 101);
constexpr double kUnsetMovementAlpha = 0.4;

} // namespace

void VLOMovementPageWrapper::takeSpeeds(std::vector<std::int64_t> speeds) {
  movement = std::move(speeds);
  // Missing speeds are filled with none and extra ones cut off, so {30, 15} becomes {30, 15, -1,
  // -1, -1, -1}. The prompt's answer later indexes `movement` without another check and relies on
  // this length.
  movement.resize(6, kNoSpeed);
}

void VLOMovementPageWrapper::confirmReset() {
  if (std::ranges::all_of(movement, [](std::int64_t speed) { return speed == kNoSpeed; })) return;
  askCreator(delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr, "Reset",
             "Are you sure you want to reset your movement stats?", "No", "Yes",
             [self = weak_from_this()](quorin_alert::QuorinAlertButton button) {
               if (button != quorin_alert::QuorinAlertButton::doubleTextRight) return;
               later([self] {
                 auto wrapper = self.lock();
                 if (!wrapper) return;
                 std::ranges::fill(wrapper->movement, kNoSpeed);
                 wrapper->changed();
               });
             });
}

std::string VLOMovementPageWrapper::reviewText() const {
  return quorin::nonBlank(speedSummary(movement), "None");
}

// Checks against both lists, since `movement` is public and could be given another length than
// `movementArray`.
bool VLOMovementPageWrapper::isRow(std::int64_t index) const {
  return index >= 0 && index < std::ssize(movement) && index < std::ssize(movementArray);
}

std::optional<std::int64_t> VLOMovementPageWrapper::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(movementArray);
}

std::optional<vlo::VLOListPaneItem> VLOMovementPageWrapper::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                               std::int64_t index) {
  if (!isRow(index)) return std::nullopt;
  const std::int64_t speed = movement[static_cast<std::size_t>(index)];
  const bool dark = screen_colors::isDark();
  // Three cases: -1 reads "None" and is dimmed, 0 reads "0 FT." and is dimmed too, and 30 reads
  // "30 FT." at full strength with the clearing icon.
  const bool set = speed >= 1;
  std::optional<platform::graphics::Image> icon;
  if (set) icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return vlo::VLOListPaneItem{movementArray[static_cast<std::size_t>(index)],
                              speed == kNoSpeed ? "None" : std::to_string(speed) + " FT.",
                              std::nullopt,
                              icon,
                              dark ? Color::white() : Color::black(),
                              dark ? kMovementRowDark : Color::white(),
                              set ? 1.0 : kUnsetMovementAlpha};
}

void VLOMovementPageWrapper::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t index) {
  if (!isRow(index)) return;
  const std::int64_t speed = movement[static_cast<std::size_t>(index)];
  promptCreatorNumber(delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr,
                      movementArray[static_cast<std::size_t>(index)],
                      "How fast is this " + creationName + "? (FT/round)",
                      speed == kNoSpeed ? std::nullopt : std::optional(speed), {"speed", 0, kMostSpeed},
                      [self = weak_from_this(), index](std::optional<std::int64_t> entered) {
                        later([self, index, entered] {
                          auto wrapper = self.lock();
                          if (!wrapper) return;
                          // The prompt hands over no value for an emptied field, which is stored
                          // as -1; an entered 0 stays 0.
                          wrapper->movement[static_cast<std::size_t>(index)] = entered.value_or(kNoSpeed);
                          wrapper->changed();
                        });
                      });
}

void VLOMovementPageWrapper::VLOListPaneDetailPressedFor(vlo::VLOListPane&, std::int64_t index) {
  if (!isRow(index)) return;
  movement[static_cast<std::size_t>(index)] = kNoSpeed;
  changed();
}

void VLOMovementPageWrapper::changed() {
  if (delegate != nullptr) delegate->VLOListSubclassDidUpdate(pageName, true);
}

} // namespace velmora
