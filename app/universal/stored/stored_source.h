#pragma once

// Where home-made content comes from, as the store keeps it: a `VLSource` becomes a new
// `VLCDSource` record and comes back from one.

#include "app/store/velmora_model.h"
#include "framework/models/vl_source.h"

#include <memory>

namespace velmora {

/// A new record on the view context, not linked and not saved: the book's full title (empty
/// without a book), the page (the "no page" value without one), the custom name, the link and the
/// origin's raw value. A page outside 16 bits is stored as no page; writers refuse such a source
/// before they get here (`VLSource::storedPage`).
VLCDSource* createCDSource(const quorin::VLSource& source);
/// Whether `record` holds exactly what `createCDSource(source)` would store.
bool holdsSource(const VLCDSource& record, const quorin::VLSource& source);

/// The source a record holds; every field absent without a record. Empty texts read as absent and
/// `endPage` is never stored.
std::shared_ptr<quorin::VLSource> getSourceFrom(const VLCDSource* cdSource);

} // namespace velmora
