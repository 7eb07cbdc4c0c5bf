#pragma once

// The die a roll table's header names, as this program and others write it: the one reader for
// stored tables and for tables in content files.

#include <cstdint>
#include <string_view>

namespace velmora {

/// The faces of the die a header cell names: "d20"; with a count in front ("1d8" and "2d6" are a
/// d8 and a d6: the table rolls one die); a plain number is the faces themselves. Anything else
/// (a capital "D", blanks, a count that is not digits, a number too large) is a d20. A die of fewer
/// than one face is kept: the model's roll gives nothing for it.
std::int64_t rollTableDieFaces(std::string_view die);

} // namespace velmora
