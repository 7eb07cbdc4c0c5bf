/*
 * Holds a creator's chosen tags and lets the user remove one, clear them all or replace them
 * through the tag picker. All three ways end in changed, which saves the tags as defaults and then
 * tells the host. Answers from alerts come back through later with a weak pointer, so they do
 * nothing once the wrapper is gone.
 */
#include "app/ui/creator/page_wrappers/vlo_tags_page_wrapper.h"

#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/vl_search_tag_alert.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "app/universal/settings/creation_defaults.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/graphics/color.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr Color kTagRowDark = Color::fromRgb255(83, 95, 101);

} // namespace

void VLOTagsPageWrapper::confirmClearAll() {
  if (tags.empty()) return;
  std::weak_ptr<VLOTagsPageWrapper> self = weak_from_this();
  askCreator(delegate != nullptr ? delegate->VLOListSubclassNavigationController() : nullptr, "Clear",
             "Are you sure you want to remove all tags?", "No", "Yes",
             [self](quorin_alert::QuorinAlertButton button) {
               // Only the right button, "Yes", clears the tags.
               if (button != quorin_alert::QuorinAlertButton::doubleTextRight) return;
               later([self] {
                 if (auto wrapper = self.lock()) {
                   wrapper->tags.clear();
                   wrapper->changed();
                 }
               });
             });
}

void VLOTagsPageWrapper::presentTagSearch(const std::vector<UVLTag>& allTags) {
  std::weak_ptr<VLOTagsPageWrapper> self = weak_from_this();
  // allTags is copied because the caller's reference may be gone when this runs. The presenter and
  // the chosen tags are read then too, so the picker opens with the current state.
  later([self, allTags] {
    auto wrapper = self.lock();
    if (!wrapper) return;
    platform::ui::ViewController* presenter =
        wrapper->delegate != nullptr ? wrapper->delegate->VLOListSubclassNavigationController() : nullptr;
    auto picker =
        VLSearchTagAlert::make(presenter, wrapper->tags, allTags, /*canAdd=*/true, /*canDelete=*/true,
                               /*canDeselectAll=*/true, [self](std::optional<std::vector<UVLTag>> chosen) {
                                 later([self, chosen] {
                                   auto owner = self.lock();
                                   // No result leaves the tags alone, while a result with an empty
                                   // list replaces them and so removes them all.
                                   if (!owner || !chosen) return;
                                   owner->tags = *chosen;
                                   owner->changed();
                                 });
                               });
    quorin::VLSearchAlert::present(std::move(picker), presenter);
  });
}

std::string VLOTagsPageWrapper::reviewText() const {
  return quorin::nonBlank(quorin::joinedText(names(), ", "), "None");
}

std::vector<std::string> VLOTagsPageWrapper::names() const {
  std::vector<std::string> names;
  names.reserve(tags.size());
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  return names;
}

std::optional<std::int64_t> VLOTagsPageWrapper::VLOListPaneNumberOfItems(vlo::VLOListPane&) {
  return std::ssize(tags);
}

std::optional<vlo::VLOListPaneItem> VLOTagsPageWrapper::VLOListPaneItemFor(vlo::VLOListPane&,
                                                                           std::int64_t index) {
  // The pane's index is signed, so both ends are checked before the cast.
  if (index < 0 || index >= std::ssize(tags)) return std::nullopt;
  const bool dark = screen_colors::isDark();
  return vlo::VLOListPaneItem{tags[static_cast<std::size_t>(index)].name(),
                              "tag " + std::to_string(index + 1),
                              std::nullopt,
                              quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_(),
                              dark ? Color::white() : Color::black(),
                              dark ? kTagRowDark : Color::white(),
                              1.0};
}

// Pressing the row itself does nothing; removal is tied to the detail press below.
void VLOTagsPageWrapper::VLOListPanePressedFor(vlo::VLOListPane&, std::int64_t) {}

void VLOTagsPageWrapper::VLOListPaneDetailPressedFor(vlo::VLOListPane&, std::int64_t index) {
  // Erasing outside the vector is undefined, so a stale or negative index stops here, without
  // saving or reporting.
  if (index < 0 || index >= std::ssize(tags)) return;
  tags.erase(tags.begin() + index);
  changed();
}

void VLOTagsPageWrapper::changed() {
  // Saved before the host is told and whether or not there is a delegate. An empty list is saved
  // as well, so clearing the tags also clears the defaults.
  saveCreationDefaultTags(tags);
  if (delegate != nullptr) delegate->VLOListSubclassDidUpdate(pageName, true);
}

} // namespace velmora
