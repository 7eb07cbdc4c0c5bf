#pragma once

// The feature list's filter: feature kind, level, first letter and origin, sorted by level and
// then by name, kept in the main manager's stored feature filter.

#include "app/services/filters/shared_filter_blocks.h"
#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "framework/data/classes/dnd_feature_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The chosen labels, for the filter alert; empty lists and ascending sorts for missing blocks.
struct FeatureFilterDisplayOptions {
  std::vector<std::string> types;
  std::vector<std::string> sources;
  std::vector<std::string> alphabet;
  bool alphabetForward = true;
  std::vector<std::string> levels;
  bool levelForward = true;
};

/// The same choices as values to filter by.
struct FeatureFilterOptions {
  std::vector<quorin::DnDFeatureType> types;
  std::vector<quorin::DnDSourceType> sources;
  std::vector<std::string> alphabet;
  bool alphabetForward = true;
  std::vector<std::int64_t> levels;
  bool levelForward = true;
};

struct SelectedFeatureTypes {
  std::vector<std::string> labels;
  std::vector<quorin::DnDFeatureType> types;
};

struct SelectedLevels {
  std::vector<std::int64_t> levels;
  std::vector<std::string> labels;
  bool forward = true;
};

/// Flag lists of `save`, one Bool per option in the alert's order (6, 4, 36 and 20).
struct FeatureFilterChoices {
  std::vector<bool> types;
  std::vector<bool> sources;
  std::vector<bool> alphabet;
  bool alphabetForward = true;
  std::vector<bool> levels;
  bool levelForward = true;
};

class VLFilterFeatures {
public:
  using Completion = std::function<void(const UVLObjectList& objects)>;

  /// The main manager's stored feature filter; none until the first load.
  VLCDFilterFeatures* saved = nullptr;

  /// Attaches the stored filter (creating what is missing) and hands `objects`, filtered and
  /// sorted, to `completion` before returning.
  void getMainFilterManager(const UVLObjectList& objects, const Completion& completion);
  /// The same over every object, the completion on a later turn of the main queue.
  void getMainFilterManager(const Completion& completion);
  /// Writes every block whose list is long enough, then saves. A missing kind or level record
  /// skips that block; a missing origin or letter record is logged and nothing at all is written.
  void save(const FeatureFilterChoices& choices);
  std::optional<SelectedFeatureTypes> selectedTypes() const;
  std::optional<SelectedSources> selectedSources() const;
  std::optional<SelectedLevels> selectedLevels() const;
  std::optional<SelectedAlphabet> selectedAlphabet() const;
  FeatureFilterDisplayOptions displayOptions() const;
  bool isActive() const;
  FeatureFilterOptions filterOptions() const;

  /// A complete default filter in `manager`, saved.
  static VLCDFilterFeatures* createStoredFilter(VLCDFilterManager& manager);
  /// The features among `objects` that pass `options`, sorted by level then name, each as a new
  /// feature object; objects of other kinds drop out.
  static void applyFilter(const FeatureFilterOptions& options, const UVLObjectList& objects,
                          const Completion& completion);
  /// The same work now, the completion on a later turn of the main queue.
  static void applyFilterAsync(const FeatureFilterOptions& options, const UVLObjectList& objects,
                               Completion completion);
};

} // namespace velmora
