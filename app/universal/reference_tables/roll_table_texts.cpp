// The words and sentences of the tavern, event, NPC and madness tables.

#include "app/universal/reference_tables/roll_table_contents.h"

namespace velmora::roll_table_contents {

namespace {

// Twenty entries, as many as a d20 has faces. The entries carry no number of their own, so the
// place in the array is the only thing that identifies one.
constexpr const char* kEvents[] = {
    "A door opens",
    "A candle or lamp goes out",
    "A stranger asks the party for directions",
    "Someone nearby starts to sing",
    "A dog begins barking and will not stop",
    "The weather turns suddenly",
    "A coin purse is found on the ground",
    "Someone mistakes a party member for an old friend",
    "A bell rings somewhere in the distance",
    "A cart loses a wheel in the road",
    "A child runs past carrying a stolen pie",
    "An argument breaks out between two locals",
    "A messenger arrives out of breath",
    "Someone has to go to the bathroom",
    "A strange smell drifts in",
    "The floor creaks loudly underfoot",
    "A bird lands on someone's shoulder",
    "A rumour reaches the party",
    "Someone drops something fragile",
    "Unexplained magic occurs",
};

// Twenty entries in alphabetical order. Adding or removing one changes the length of the span that
// npcCharacteristics returns, because that length is taken from the array.
constexpr const char* kCharacteristics[] = {
    "Absentminded",
    "Always humming a tune",
    "Bites fingernails",
    "Chews on something constantly",
    "Constantly fidgets",
    "Fond of riddles and puns",
    "Frequently uses the wrong word",
    "Laughs at inappropriate moments",
    "Makes constant jokes",
    "Never looks anyone in the eye",
    "Paces while talking",
    "Prone to predictions of certain doom",
    "Speaks in a whisper",
    "Speaks unusually loudly",
    "Stares into the distance",
    "Talks about food at every chance",
    "Taps fingers on every surface",
    "Twirls hair or beard",
    "Uses a peculiar catchphrase",
    "Uses flowery speech or long words",
};

// Twenty ideals in alphabetical order, reading across each line. The alignment in brackets is part
// of the text and not a separate field, so code that needs it would have to take it out of the
// string.
constexpr const char* kIdeals[] = {
    "Aspiration (any)",    "Balance (neutral)", "Beauty (good)",     "Charity (good)",
    "Community (lawful)",  "Discovery (any)",   "Fairness (lawful)", "Freedom (chaotic)",
    "Glory (any)",         "Greed (evil)",      "Honor (lawful)",    "Independence (chaotic)",
    "Knowledge (neutral)", "Life (good)",       "Might (evil)",      "Nature (neutral)",
    "Power (evil)",        "Protection (good)", "Purpose (any)",     "Redemption (any)",
};

// The last entry names its own number: "Roll twice" is the tenth of ten, counted from 1, and tells
// the reader to ignore further rolls of 10. If entries are added, removed or moved, that sentence
// has to be changed to match.
constexpr const char* kBonds[] = {
    "Personal goal or achievement",
    "Loyalty to a family member",
    "Debt to a mentor or teacher",
    "Devotion to a faith or temple",
    "Love for a hometown",
    "Duty to an employer or lord",
    "Keepsake",
    "Vengeance for an old wrong",
    "Protection of a friend",
    "Roll twice, ignoring further rolls of 10",
};

// Twelve entries, where the bonds have ten and the other lists above have twenty, so a die size or
// length must not be shared between the lists.
constexpr const char* kFlaws[] = {
    "Forbidden love or romantic susceptibility",
    "Decadence",
    "Arrogance",
    "Envy of another's success",
    "Overpowering greed",
    "Quick to anger",
    "A powerful enemy",
    "A secret shame",
    "Cowardice",
    "Stubbornness",
    "Distrust of everyone",
    "Foolhardy bravery",
};

} // namespace

// The numbers run from 1 to 20 in the order of the rows, so the row numbered n is at position n -
// 1; number 17, "Rockshore" and "Dive", is at position 16. The numbers are written by hand and
// must be kept in step when a row is added or moved.
const std::vector<rollItem1>& tavernNameItems() {
  static const std::vector<rollItem1> items{
      {1, "Dirty", "Dragon"},     {2, "Dry", "Dog"},         {3, "Golden", "Goose"},
      {4, "Laughing", "Lantern"}, {5, "Silver", "Stag"},     {6, "Rusty", "Anchor"},
      {7, "Sleeping", "Giant"},   {8, "Crooked", "Crown"},   {9, "Jolly", "Barrel"},
      {10, "Wandering", "Bard"},  {11, "Broken", "Bow"},     {12, "Prancing", "Pony"},
      {13, "Howling", "Wolf"},    {14, "Drunken", "Duck"},   {15, "Blue", "Boar"},
      {16, "Gilded", "Griffon"},  {17, "Rockshore", "Dive"}, {18, "Lucky", "Cask"},
      {19, "Rowdy", "Mermaid"},   {20, "Empty", "Tree"},
  };
  return items;
}

// The ranges include both ends and cover 1 to 100 with no gap or overlap, so each d100 result
// selects exactly one row. A roll of 73 falls in 71 to 75, a row with a 5 in 100 chance. When one
// bound moves, the bound next to it must move too. Long sentences are split into adjacent literals
// that the language joins, so the blank at the end of the first part is needed.
const std::vector<rollItem2>& shortTermMadnessItems() {
  static const std::vector<rollItem2> items{
      {1, 20,
       "The character withdraws into their own mind and is paralyzed. The effect ends if they take damage."},
      {21, 30, "The character is incapacitated and spends the time screaming, laughing or weeping."},
      {31, 40,
       "The character is frightened and must use each action and move to get away from the source of the "
       "fear."},
      {41, 50, "The character babbles and cannot speak normally or cast spells that need words."},
      {51, 60, "The character must use each action to attack the nearest creature."},
      {61, 70, "The character sees vivid hallucinations and has disadvantage on ability checks."},
      {71, 75, "The character does whatever anyone tells them to, unless it is plainly self-destructive."},
      {76, 80,
       "The character feels an overwhelming urge to eat something strange, such as dirt, slime or "
       "scraps."},
      {81, 90, "The character is stunned."},
      {91, 100, "The character falls unconscious."},
  };
  return items;
}

// Twelve ranges that again fill 1 to 100 without a gap, but with other bounds than the short-term
// list: a roll of 45 ends the row 41 to 45 here, while there it lies inside 41 to 50. A roll
// therefore has to be looked up in the list it was made for.
const std::vector<rollItem2>& longTermMadnessItems() {
  static const std::vector<rollItem2> items{
      {1, 10,
       "The character feels driven to repeat one action over and over, such as washing hands or counting "
       "coins."},
      {11, 20, "The character sees things that are not there and has disadvantage on ability checks."},
      {21, 30, "The character is convinced that someone close is plotting against them."},
      {31, 40, "The character cannot bear a certain sight, sound or smell and avoids it at any cost."},
      {41, 45, "The character suffers a mild paralysis and has disadvantage on attack rolls."},
      {46, 55, "The character has disadvantage on saving throws against being charmed or frightened."},
      {56, 65, "The character is blinded (25%) or deafened (75%)."},
      {66, 75, "The character's mood swings wildly; they have disadvantage on Wisdom and Charisma checks."},
      {76, 85, "The character forgets who they are and everyone they know, but keeps their skills."},
      {86, 90, "The character cannot focus and has disadvantage on Intelligence checks and saving throws."},
      {91, 95, "The character loses the ability to speak."},
      {96, 100, "The character falls unconscious and cannot be woken by any means."},
  };
  return items;
}

// These texts are spoken by the character in the first person, unlike the other two lists, which
// describe the character from outside. The ranges differ in width, from 5 results for 26 to 30 up
// to 15 for 1 to 15 and 56 to 70, and together they fill 1 to 100.
const std::vector<rollItem2>& indefiniteMadnessItems() {
  static const std::vector<rollItem2> items{
      {1, 15, "Being drunk keeps me sane."},
      {16, 25, "I keep whatever I find."},
      {26, 30, "I try to be more like someone I admire, copying how they dress and speak."},
      {31, 35, "I bend the truth in everything I say, even when there is no need."},
      {36, 45, "Nothing matters to me except the goal I have set myself."},
      {46, 50, "I find it hard to care about anything happening around me."},
      {51, 55, "I do not like being watched and grow uneasy under any gaze."},
      {56, 70, "I am certain I am the wisest and strongest person alive."},
      {71, 80, "I am sure that I am being hunted, and that my hunters are everywhere."},
      {81, 85, "There is only one person I trust, and only I can see them."},
      {86, 95, "I laugh at everything, even when nothing is funny."},
      {96, 100, "I hold a secret hatred for one of my companions and wait for my chance."},
  };
  return items;
}

// The array turns into a span that carries its length, here 20. The span only points at the array
// and copies nothing, and it stays valid because the array lives as long as the program. The four
// functions below work in the same way.
std::span<const char* const> somethingHappens() {
  return kEvents;
}

std::span<const char* const> npcCharacteristics() {
  return kCharacteristics;
}

std::span<const char* const> npcIdeals() {
  return kIdeals;
}

// Gives 10 entries, the last of which asks for two more rolls, so a caller that shows one entry
// shows that instruction as plain text.
std::span<const char* const> npcBonds() {
  return kBonds;
}

std::span<const char* const> npcFlaws() {
  return kFlaws;
}

} // namespace velmora::roll_table_contents
