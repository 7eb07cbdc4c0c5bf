#pragma once

// The readable summary of a batch of content objects before it is exported: one section per kind
// in kind order, each item numbered with its name and the code of its source.

#include "app/universal/forward.h"

#include <string>

namespace velmora {

/// "2 Spell", CR LF, "1. Name (HB)" … per kind, sections two CR LF apart; "None" for no objects.
std::string exportSummary(const UVLObjectList& objects);

} // namespace velmora
