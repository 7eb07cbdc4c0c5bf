#pragma once

// The d20 name generator of the DM screens: twenty beginnings, middles and ends, a name being one of
// each rolled apart.

#include "framework/models/vl_row.h"
#include "platform/foundation/random_source.h"

#include <string>
#include <vector>

namespace velmora {

/// Twenty body rows: the row number, then the beginning, middle and end of that number.
std::vector<quorin::VLRow> d20NameGeneratorRows();
/// A beginning, a middle and an end picked apart, joined and capitalised ("Begranar").
std::string
d20GeneratedName(platform::foundation::RandomSource& random = platform::foundation::RandomSource::standard());

} // namespace velmora
