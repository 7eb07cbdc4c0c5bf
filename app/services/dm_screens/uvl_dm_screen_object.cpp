/*
 * Answers the name, the two colours and the contents of one list entry. The accessors branch on
 * isFolder and test the chosen member before use, so an entry whose member is missing still gets
 * an error text, a fixed colour or an empty list.
 */
#include "app/services/dm_screens/uvl_dm_screen_object.h"

#include "app/store/velmora_model.h"
#include "framework/look/du_di_vozar.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::graphics::Color;

Color missingEntryColor() {
  return Color::fromRgb255(175, 104, 192);
}

std::string storedName(const UVLDMScreenOption& option) {
  return option.screenOption != nullptr ? option.screenOption->name().value_or("") : std::string();
}

} // namespace

std::string UVLDMScreenObject::name() const {
  if (isFolder) {
    if (folder == nullptr) return "error - folder";
    return folder->name().value_or("Folder " + std::to_string(folder->order()));
  }
  return option ? option->name() : "error - option";
}

Color UVLDMScreenObject::color() const {
  if (isFolder && folder != nullptr) return quorin::DuDIvozar::actions{}.colorFrom(folder->color());
  // Tests isFolder again, so a folder entry without its folder gets the fixed colour even when an
  // option is set.
  if (!isFolder && option) return option->colors().first;
  return missingEntryColor();
}

Color UVLDMScreenObject::secondaryColor() const {
  if (isFolder && folder != nullptr) return color().darkened(20);
  if (!isFolder && option) return option->colors().second;
  return missingEntryColor();
}

std::vector<UVLDMScreenOption> UVLDMScreenObject::folderOptions() const {
  std::vector<UVLDMScreenOption> options;
  if (!isFolder || folder == nullptr) return options;
  for (ScreenOption* stored : folder->options()) {
    if (auto item = UVLDMScreenOption::fromOption(stored)) options.push_back(std::move(*item));
  }
  // Stable, so options with equal names keep the order in which the folder gives them.
  std::ranges::stable_sort(options, {}, storedName);
  return options;
}

} // namespace velmora
