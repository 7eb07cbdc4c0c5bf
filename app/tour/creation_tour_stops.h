#pragma once

// The tour's stops on the creation detail screen: one home-made object of every kind in the
// tour's data folder, each opened over the home screen as the homebrew list opens it.

#include "app/universal/content_kind/uvl_type.h"

namespace velmora {

class MainTableVC;

struct CreationStopRow {
  const char* name;
  /// A text the detail screen of the kind's object shows.
  const char* shows;
};

/// The stop of `kind`.
const CreationStopRow& creationStopRow(UVLType kind);
/// Stores one home-made object of every kind.
void seedCreationTourFixture();
/// Opens the detail screen of the stored object of `kind`; false when there is none.
bool openCreationDetail(MainTableVC& home, UVLType kind);

} // namespace velmora
