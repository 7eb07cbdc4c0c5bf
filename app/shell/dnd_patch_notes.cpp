/*
 * Joins two constant tables, one row per version and one row per change, into the entries the news
 * shows, and decides whether the news is due. A version's numeric value is its position in the
 * version table, so dates and names are found by direct indexing, while changes are found by
 * scanning for a matching version. The texts live in the program as literals and are copied into
 * strings only when an entry is asked for. The news check keeps no state here: it compares the
 * number of versions with the number in the user's settings and writes the new number back when
 * they differ.
 */
#include "app/shell/dnd_patch_notes.h"

#include "app/universal/settings/settings_key.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// Member order matters: the macro below fills the row by position, from the name's spelling and
// then month, day and year. The view points at a string literal, so it stays valid for the whole
// run.
struct DnDPatchNotesRow {
  std::string_view rawValue;
  std::int64_t month;
  std::int64_t day;
  std::int64_t year;
};

// The header expands the same list into the enumerators, which count from 0, so enumerator n
// always belongs to row n: the second entry of the list is enumerator 1 and kPatchNotesRows[1].
// The unchecked indexing by value_ further down relies on this, so rows must come from that list
// and never be added by hand.
constexpr auto kPatchNotesRows = std::to_array<DnDPatchNotesRow>({
#define DND_PATCH_NOTES_CASE(name, month, day, year) {#name, month, day, year},
#include "app/shell/dnd_patch_notes.def"
#undef DND_PATCH_NOTES_CASE
});

// What each version changed, version by version, each in display order.
struct ChangeRow {
  // Naming the enumerator rather than a string makes a misspelt version fail to compile.
  DnDPatchNotes::Case version;
  std::string_view text;
};

// Only the order of rows within one version shows; the order of the version groups does not, since
// every lookup walks the whole table. Nothing here forces a version to have rows: one added to the
// list alone still compiles and gives an entry with no changes.
constexpr auto kChanges = std::to_array<ChangeRow>({
    {DnDPatchNotes::patch_3_7_8, "You can now add encounters mid-initiative using the + button"},
    {DnDPatchNotes::patch_3_7_8, "Initiative order keeps its place when a combatant is removed"},
    {DnDPatchNotes::patch_3_7_8, "Monster hit points can be typed straight into the tracker"},
    {DnDPatchNotes::patch_3_7_8, "Fixed a crash when deleting a session that was still open"},
    {DnDPatchNotes::patch_3_7_7, "Custom monsters can now be duplicated from the homebrew list"},
    {DnDPatchNotes::patch_3_7_7, "Roll tables show the die they use beside their title"},
    {DnDPatchNotes::patch_3_7_7, "Session notes keep their scroll position when you come back to them"},
    {DnDPatchNotes::patch_3_7_7, "The compendium search now finds spells by school"},
    {DnDPatchNotes::patch_3_7_7, "Fixed tiles on the DM screen that could overlap after a rotation"},
    {DnDPatchNotes::patch_3_6_0, "There is now a character web for every campaign"},
    {DnDPatchNotes::patch_3_6_0, "Relationships in the web can be coloured by kind"},
    {DnDPatchNotes::patch_3_4_5, "Exported campaigns now include their sessions' notes"},
    {DnDPatchNotes::patch_3_4_5, "Importing a file you already have asks before replacing it"},
    {DnDPatchNotes::patch_3_4_5, "Fixed the font size option not applying to new tiles"},
    {DnDPatchNotes::patch_3_4_4, "You can now sort the homebrew list by date created"},
    {DnDPatchNotes::patch_3_4_4, "Custom spells show their components on the spell card"},
    {DnDPatchNotes::patch_3_4_4, "Magic items can be marked as needing attunement"},
    {DnDPatchNotes::patch_3_4_4, "The library remembers the last page you read"},
    {DnDPatchNotes::patch_3_4_4, "Fixed dark mode colours on the settings screen"},
    {DnDPatchNotes::patch_3_4_3, "Custom races can now have subraces of their own"},
    {DnDPatchNotes::patch_3_4_3, "The dice roller keeps its history until you clear it"},
    {DnDPatchNotes::patch_3_4_3, "Fixed a hang when opening a very large roll table"},
    {DnDPatchNotes::patch_3_4_2, "Square or round tiles can now be chosen for DM screens"},
    {DnDPatchNotes::patch_3_4_2, "The compendium can show spells as cards"},
    {DnDPatchNotes::patch_3_4_2, "Fixed missing icons on some custom features"},
    {DnDPatchNotes::patch_3_4_0, "There are now folders in the homebrew list"},
    {DnDPatchNotes::patch_3_4_0, "You can now set a default source for everything you create"},
    {DnDPatchNotes::patch_3_4_0, "Tags can be added to any home-made content"},
    {DnDPatchNotes::patch_3_4_0, "The creators remember the last kind of content you made"},
    {DnDPatchNotes::patch_3_2_3, "Fixed push notifications opening the wrong screen"},
    {DnDPatchNotes::patch_3_2_3, "Fixed the encounter calculator counting minions twice"},
    {DnDPatchNotes::patch_3_2_2, "There are now monster/compendium/spell filters in the compendium"},
    {DnDPatchNotes::patch_3_2_2,
     "Added app update, batch update, new book announcement push notification functionality"},
    {DnDPatchNotes::patch_3_2_2, "Batch files can now carry many kinds of content at once"},
    {DnDPatchNotes::patch_3_2_2, "Custom classes can now have their own spell lists"},
    {DnDPatchNotes::patch_3_2_2, "Eldritch invocations can be created and shared"},
    {DnDPatchNotes::patch_3_2_2, "Fighting styles and metamagic options can be created"},
    {DnDPatchNotes::patch_3_2_2, "The DM screen can show a quick navigation bar"},
    {DnDPatchNotes::patch_3_2_2, "Reference tables can be hidden from the DM screen"},
    {DnDPatchNotes::patch_3_2_2, "Fixed long monster names being cut off on tiles"},
    {DnDPatchNotes::patch_3_1_3, "Custom backgrounds can now grant languages and tools"},
    {DnDPatchNotes::patch_3_1_3, "Selection groups can offer any kind of home-made content"},
    {DnDPatchNotes::patch_3_1_3, "Deities can be created with their domains"},
    {DnDPatchNotes::patch_3_1_3, "Scrollable images can be added to DM screens"},
    {DnDPatchNotes::patch_3_1_3, "Information tables can be added to DM screens"},
    {DnDPatchNotes::patch_3_1_3, "The glossary can be shown as dropdowns on a DM screen"},
    {DnDPatchNotes::patch_3_1_3, "Fixed saving a custom weapon without a damage type"},
    {DnDPatchNotes::patch_3_1_0, "You can now create custom classes and subclasses"},
    {DnDPatchNotes::patch_3_1_0, "Class features can be made with the feature creator"},
    {DnDPatchNotes::patch_3_1_0, "Custom weapons and armor can be created"},
    {DnDPatchNotes::patch_3_1_0, "Home-made content can be exported to a file"},
    {DnDPatchNotes::patch_3_1_0, "Files can be imported from other apps"},
    {DnDPatchNotes::patch_3_1_0, "Fixed a crash when rotating the screen during an import"},
    {DnDPatchNotes::patch_3_0_2, "Fixed campaigns that did not open after the update"},
    {DnDPatchNotes::patch_3_0_2, "Fixed session numbers starting at zero"},
    {DnDPatchNotes::patch_3_0_1, "Campaign tiles now show their adventure's colours"},
    {DnDPatchNotes::patch_3_0_1, "The main menu can be reached from every campaign"},
    {DnDPatchNotes::patch_3_0_1, "Fixed the keyboard covering the notes editor"},
    {DnDPatchNotes::patch_3_0_1, "Fixed dark mode on the campaign menu"},
    {DnDPatchNotes::patch_3_0_0, "Velmora has a brand new look"},
    {DnDPatchNotes::patch_3_0_0, "Campaigns are now shown as tiles"},
    {DnDPatchNotes::patch_3_0_0, "DM screens can hold tiles of your own"},
    {DnDPatchNotes::patch_3_0_0, "There is now a dice roller with quick rolls"},
    {DnDPatchNotes::patch_3_0_0, "The compendium has been rebuilt to be faster"},
    {DnDPatchNotes::patch_3_0_0, "Dark mode is now supported everywhere"},
    {DnDPatchNotes::patch_2_10_2, "There is now a new settings screen!"},
    {DnDPatchNotes::patch_2_10_2, "You can now see patch notes every time that you update"},
    {DnDPatchNotes::patch_2_10_2, "You can now contact us by mail from the settings"},
    {DnDPatchNotes::patch_2_10_2, "You can now rate the app from the settings"},
    {DnDPatchNotes::patch_2_10_2, "The DM screen font size can be changed in the settings"},
    {DnDPatchNotes::patch_2_10_2, "Parts of the DM screen can be hidden in the settings"},
    {DnDPatchNotes::patch_2_10_2, "Fixed a crash when opening the app for the first time"},
    {DnDPatchNotes::patch_3_8_7, "First Patch Notes"},
});

} // namespace

// Builds a fresh entry on each call, so the caller owns its strings and may change them freely.
// The result starts with the date and an empty list, which then fills in table order; patch_3_6_0,
// for example, collects two sentences.
PatchNoteEntry DnDPatchNotes::entry() const {
  const DnDPatchNotesRow& row = kPatchNotesRows[value_];
  PatchNoteEntry entry{.changes = {}, .month = row.month, .day = row.day, .year = row.year};
  // Does not stop after the first group of matches, so rows of one version would be found even if
  // they were not next to each other.
  for (const ChangeRow& change : kChanges)
    if (change.version == value_) entry.changes.emplace_back(change.text);
  return entry;
}

// Works on a copy of the case's name: "patch_2_10_2" becomes "2_10_2" and then "2.10.2".
std::string DnDPatchNotes::versionText() const {
  std::string text = rawValue();
  constexpr std::string_view prefix = "patch_";
  // Has to come before the underscores are replaced: afterwards the text would begin with "patch."
  // and the prefix would no longer be found. A name without the prefix skips the erase and only
  // has its underscores replaced.
  if (const auto found = text.find(prefix); found != std::string::npos) text.erase(found, prefix.size());
  std::ranges::replace(text, '_', '.');
  return text;
}

std::string DnDPatchNotes::dateText() const {
  const DnDPatchNotesRow& row = kPatchNotesRows[value_];
  return dateText(row.month, row.day, row.year);
}

// Joins the numbers as they are, without padding or a check that they form a real date: 12, 9 and
// 2024 give "12/9/2024".
std::string DnDPatchNotes::dateText(std::int64_t month, std::int64_t day, std::int64_t year) {
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

const DnDPatchNotes::Index& DnDPatchNotes::caseIndex() {
  // Built on the first call and shared by all later ones; the language makes that first
  // construction happen once even with several threads. The rows are a compile-time constant, so
  // the index can be asked for during static initialisation too.
  static const Index index(kPatchNotesRows);
  return index;
}

// Asking changes the answer: a true result has already stored the new number, so the next call
// returns false whether or not the news was shown. With 17 versions and 16 stored, the first call
// saves 17 and returns true, the second finds 17 and returns false.
bool checkPatchCount() {
  const SettingsKey key = SettingsKey::patchCount;
  const auto versions = static_cast<std::int64_t>(DnDPatchNotes::allCases().size());
  const auto stored = platform::foundation::UserDefaults::standard().object(key.key());
  // The type is tested first because reading a number out of a JSON string throws. A missing value
  // or a string such as "17" therefore goes unlogged to the save below and counts as a change.
  if (stored && stored->is_number_integer()) {
    platform::foundation::log("patch count : " + std::to_string(stored->get<std::int64_t>()));
    // Tests for equality, not for growth, so a stored number higher than the current one opens the
    // news as well. Rewording a change without adding a version leaves the number equal and opens
    // nothing.
    if (stored->get<std::int64_t>() == versions) return false;
  }
  // Replaces whatever was stored, including a value of the wrong type, so the next comparison is
  // between two integers.
  saveSetting(key, versions);
  return true;
}

} // namespace velmora
