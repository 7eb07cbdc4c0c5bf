#pragma once

// The two blocks every filter shares (origin and first letter), their stored flag tables and the
// two tests that are the same in every filter.

#include "app/services/filters/filter_flag_table.h"
#include "app/store/velmora_model.h"
#include "framework/rules/dnd_source_type.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SelectedSources {
  std::vector<std::string> labels;
  std::vector<quorin::DnDSourceType> types;
};

struct SelectedAlphabet {
  std::vector<std::string> characters;
  bool forward = true;
};

/// canon, unearthedArcana, homebrew, quorin.
std::span<const StoredFlag<VLCDFilterSource>> sourceFlags();
/// a … z, zero … nine.
std::span<const StoredFlag<VLCDFilterAlpha>> alphabetFlags();

/// The chosen origins in block order; empty lists without an entity.
SelectedSources selectedSourcesOf(const VLCDFilterSource* sources);
/// The chosen characters "A" … "9" and the sort direction; none without an entity.
std::optional<SelectedAlphabet> selectedAlphabetOf(const VLCDFilterAlpha* alphabetical);

/// The first character of `name`, upper-cased, is among `chosen` (an empty name fails).
bool passesLetter(std::string_view name, const std::vector<std::string>& chosen);

/// The origin an item is tested by: canon for built-in content; for home-made content the type of
/// its stored source, or none (it passes every origin choice) without a stored entity or a typed
/// source.
std::optional<quorin::DnDSourceType> filterOrigin(bool isCustom, bool hasStoredEntity,
                                                  const VLCDSource* storedSource);
/// Whether an item of `origin` passes the chosen origins.
bool passesOrigin(const std::optional<quorin::DnDSourceType>& origin,
                  const std::vector<quorin::DnDSourceType>& chosen);

} // namespace velmora
