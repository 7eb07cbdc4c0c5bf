#pragma once

// Which records of an incoming batch would be new and which would update what the user already
// has: every record is compared by name (NFC, trimmed, ignoring case) with all built-in and stored
// content of its kind, and a DM-screen tile with the stored tiles of every tile kind, as the save
// compares them. Nothing is written.

#include "app/content-file/import/batch/batch_flattening.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"
#include "platform/foundation/steps.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {

/// The names of the records that would be new and of those that would update, as `importNameKey`
/// makes them, by kind (`UVLType::value()`).
struct BatchClassification {
  using Keys = std::array<std::unordered_set<std::string>, UVLType::compendiumGroup + 1>;
  Keys newKeys;
  Keys updateKeys;
};

/// The names of all existing content, by kind, read once.
class ExistingContentNames {
public:
  /// Adds the names of `objects` (every built-in item and every stored one, as
  /// `AllObjectsGathering` gives them), tiles of all kinds under one name set; an object a step.
  platform::foundation::Steps addNamesOf(const UVLObjectList& objects);

  /// `key` as `importNameKey` makes it.
  bool has(UVLType kind, const std::string& key) const;
  void add(UVLType kind, const std::string& name);
  /// The names the stored home-made magic items are shown by, with their bonus ("Flame Tongue +1").
  const std::vector<std::string>& storedMagicItemNames() const { return magicItemNames_; }

private:
  static std::size_t slotOf(UVLType kind);
  std::array<std::unordered_set<std::string>, UVLType::compendiumGroup + 1> names_;
  std::vector<std::string> magicItemNames_;
};

/// The name of every record of the 22 content lists in one of the two sets of its kind in `result`
/// (a feature whose type names no kind in neither: the save refuses it): new when nothing existing
/// and no earlier record of its kind has its name. A magic item is an update when a built-in one
/// has its name or it would update a stored or earlier one by the save's rule
/// (`magicItemTwinAmong`). A record a step.
platform::foundation::Steps classifyAgainstStoredContent(const FlatRecords& records,
                                                         const ExistingContentNames& existing,
                                                         BatchClassification& result);

/// Everything existing gathered into `existing`, a part of the gathering a step: the store is read,
/// so on the main thread.
platform::foundation::Steps gatherExistingNames(ExistingContentNames& existing);

/// The flat batch of the cleaned one (batch_flattening.h) classified against `existing`, into
/// `result`, a record a step. Reads neither the store nor any screen, so it may run on a thread of
/// its own.
platform::foundation::Steps flattenAndClassify(const DnDImportBatch& cleaned,
                                               const ExistingContentNames& existing,
                                               BatchClassification& result);

} // namespace velmora
