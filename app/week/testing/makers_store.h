#pragma once

// The maker's store as a week of homebrew leaves it, for the sharing scenario's test and benchmark
// until the making steps fill it through the screens: one home-made object of every kind and a
// campaign with sessions, characters, a web and a DM screen with tiles, stored by the program's own
// save chain and campaign writer. The scenario does not depend on how the content got there.

#include "app/evening/first_evening.h"
#include "platform/foundation/expected.h"

#include <string>

namespace velmora::week::testing {

/// A week of homebrew as one batch, made from the committed full batch `fullBatch` (a record of
/// every kind with a placeholder in every field): each record named after its kind and, where the
/// placeholder names no choice the program offers, given a real one.
std::string weekOfHomebrew(const std::string& fullBatch);

/// Stores the week made from `fullBatch` and the campaign file `campaign` (its placeholder pictures
/// made real ones) in the program's store; the first record refused, or the campaign's refusal, as
/// the error.
platform::foundation::Status fillMakersStore(evening::EveningProgram& program, const std::string& fullBatch,
                                             const std::string& campaign);

} // namespace velmora::week::testing
