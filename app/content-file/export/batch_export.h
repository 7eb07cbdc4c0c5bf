#pragma once

// The batch of a list of content objects, for a batch file: each home-made object's record, then
// the records of the home-made spells, invocations and features it depends on; a compendium group's
// record, then the home-made content it lists; a selection group also the home-made items and
// deities its options name.

#include "app/content-file/records/dnd_import_batch.h"
#include "app/universal/forward.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace velmora {

/// Reads the store only. An object is written once however often it is chosen or reached as a
/// dependency, at its first place; built-in objects, objects whose kind has no record here and
/// objects whose record cannot be made add nothing, and their dependencies are not looked at.
/// Logs each object's dependencies (name " Export Objects : " ["…", …]) and, at the end,
/// "Created Batch : batch count (N), original count (M)".
DnDImportBatch makeExportBatch(const UVLObjectList& objects);

/// `makeExportBatch` in steps, so that a long list is gathered over several turns of the main
/// queue and the window answers meanwhile. The objects are read when they are added, on the main
/// thread.
class ExportBatchGathering {
public:
  explicit ExportBatchGathering(UVLObjectList objects);
  ~ExportBatchGathering();
  ExportBatchGathering(ExportBatchGathering&&) noexcept;
  ExportBatchGathering& operator=(ExportBatchGathering&&) noexcept;

  /// Adds the next objects, each with its dependencies, until `budget` has passed (at least one
  /// object); or, before the first stored compendium group, gathers one part of the content its
  /// items are found among. True once every object is in.
  bool addFor(std::chrono::steady_clock::duration budget);
  /// The batch, once every object is in; logs "Created Batch : …".
  DnDImportBatch take();

private:
  class Builder;
  UVLObjectList objects_;
  std::size_t next_ = 0;
  std::unique_ptr<Builder> builder_;
};

} // namespace velmora
