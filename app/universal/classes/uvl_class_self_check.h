#pragma once

// The developer self-test of a class: its content summary against the fixture its name finds,
// then each feature's own test.

#include "app/universal/classes/uvl_class.h"

#include <string>
#include <utility>

namespace velmora {

/// (true, "✅ <name> Pass"), or false with "❌<name> Fail" and one line per failure after CR LF: the
/// summary's comparison, then "<feature> errors:" and the test of each failing feature (a home-made
/// feature without a fixture fails). A class without a fixture fails at once.
std::pair<bool, std::string> runTest(const UVLClass& uvlClass);

} // namespace velmora
