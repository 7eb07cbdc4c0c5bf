#pragma once

// A game master's week of homebrew, the program's second scenario: over the real program (as
// `evening::EveningProgram` launches it) the game master makes their own world through the screens
// only, each step with a check that reads the store. The steps, in the order a user takes them:
//
//   1. the news opens and closes
//   2. a language, with the language creator
//   3. a deity, with the deity creator
//   4. an item, with the item creator
//   (the list grows with the scenario; homebrewWeekMakingSteps() is the whole of it)
//
// The last step leaves the program with all of the week's content stored.

#include "app/evening/first_evening.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::week {

/// The making half of the week, in the order a user takes the steps.
const std::vector<evening::EveningStep>& homebrewWeekMakingSteps();

/// Runs every making step in order on `program`, calling `afterEach` after each.
void runHomebrewWeek(evening::EveningProgram& program, const evening::StepDone& afterEach = {});

/// The checks of the first `stepsDone` steps (all by default) together, in step order, each
/// sentence led by its step's name.
std::vector<std::string> checkHomebrewWeek(std::size_t stepsDone = SIZE_MAX);

} // namespace velmora::week
