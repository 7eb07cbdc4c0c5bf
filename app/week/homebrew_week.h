#pragma once

// A game master's week of homebrew, the program's second scenario: over the real program (as
// `evening::EveningProgram` launches it, on a data folder of its own) the game master makes their
// own world through the screens only: taps, typing, the page covers of the creators, the rows of
// lists and menus, the file dialogs answered with the user's own files. No step calls the store;
// each step's check reads it. The steps, in the order a user takes them:
//
//   - the news opens and closes
//   - from the compendium's create menu, each with its creator: a language, a deity, an item, a
//     spell, an eldritch invocation, a weapon of its weight, a magic item on that weapon, an armor,
//     a feature with a skill proficiency and a swimming speed (each made in the special-effect
//     creator over it) and a table (made in the table creator over it), a feat, a race, then a
//     subrace made from inside it (the race opened again from its card), a background, a class
//     with a subclass made from inside it, a selection group of the language, a monster
//   - from the DM screen's create menu, tiles that go on the DM screen: a simple text, a glossary
//     dropdown, a compendium group of the monster, an information table of one row in two columns
//     (its row and column alerts), a roll table of a d20 (its option editor and prompts)
//   - a PDF imported into the library; a scrollable image tile of a map picture; a PDF-location
//     tile on the imported PDF
//   - a campaign (the first evening's step), then two player characters made with the editor from
//     the campaign hub's menu, then the campaign's character web from the hub: both characters as
//     tokens, the first dragged aside, the two held in turn and joined as friends; then the
//     campaign's own DM screen from the hub, which holds the week's tiles
//   - a deity half made when the program is quit, found again on its page after the restart and
//     saved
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

/// From the compendium's create menu, the spell `name` made in the spell creator, described, the
/// class `casterClass` added to the classes that know it, and saved.
void makeSpellKnownBy(evening::EveningProgram& program, const std::string& name,
                      const std::string& casterClass);

/// In the compendium, the stored object whose row shows `name` found by its name, opened from its
/// card's "Edit" in its creator and saved from the review page with nothing changed.
void saveUnchangedFromTheCompendium(evening::EveningProgram& program, const std::string& name);

} // namespace velmora::week
