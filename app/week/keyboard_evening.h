#pragma once

// The first evening's keyboard twin: the program driven by key events alone (Tab, Shift+Tab, Space,
// Return, the arrows, Escape and typed text, at a user's pace). It leaves the welcome, makes a
// monster, a campaign with its players and a session, runs a round of the tracker and rolls a DM
// screen tile; the mouse twin does the same with the mouse evening's own steps, and the two leave
// the same store.

#include "app/evening/first_evening.h"

#include <string>
#include <vector>

namespace velmora::evening {

/// The keyboard twin's steps, in order, each with the check of its mouse twin.
const std::vector<EveningStep>& keyboardEveningSteps();
/// The same evening with the mouse: the first evening's and the homebrew week's own steps.
const std::vector<EveningStep>& mouseEveningTwinSteps();
/// Every row the store of the running program holds, as text: two equal dumps, two equal stores.
std::string storeRows();

} // namespace velmora::evening
