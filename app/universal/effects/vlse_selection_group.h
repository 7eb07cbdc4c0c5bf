#pragma once

// A choice a feature grants: a number of options of one kind (fighting styles, invocations,
// terrains, languages, tools ...), from every option of the kind, from a selection group, or from
// the items of a home-made or simple group.

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/effects/vlse_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSESelectionGroup : public quorin::VLSEProtocol {
public:
  quorin::DnDFeatureGroupType type;
  /// How many options to choose.
  std::optional<std::int64_t> i1;
  /// Orders selection effects of one level in the feature's list; nothing here reads it.
  std::optional<std::int64_t> i2;
  /// Choose from every option of the kind (true) or from `group` (false); `custom` and `simple`
  /// always choose from `group`.
  bool b1 = false;
  std::shared_ptr<UVLSelectionGroup> group;

  VLSESelectionGroup(quorin::DnDFeatureGroupType type, std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESelectionGroup> makeCustom(std::shared_ptr<UVLSelectionGroup> group,
                                                        std::optional<std::int64_t> i1,
                                                        std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESelectionGroup> makeSimple(std::shared_ptr<UVLSelectionGroup> group,
                                                        std::optional<std::int64_t> i1,
                                                        std::optional<std::int64_t> level);

  /// The kinds that choose from every option of the kind or from a group: every handled kind but
  /// `custom` and `simple`.
  static bool choosesFromAllOrGroup(quorin::DnDFeatureGroupType kind);

  /// True when at least `i1` options can be chosen from.
  bool hasEnoughOptions() const;
  /// "Select 1 from all fighting styles @ level 2", or a message.
  std::string readable() const override;
  /// Checks this effect against the feature's other selection effects (without this one): one
  /// effect of a kind per level, and an unleveled one stands alone.
  quorin::VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESelectionGroup>>& others) const;

private:
  std::string readableOfGroupSubset() const;
  std::string readableOfKind(std::size_t row) const;
  std::vector<std::string> groupItemNames() const;
  std::size_t groupItemCount() const;
};

/// How many options of a kind there are to choose from: built-in and home-made; 0 for a kind that
/// cannot be chosen from.
std::size_t allOptionsCount(quorin::DnDFeatureGroupType kind);

} // namespace velmora
