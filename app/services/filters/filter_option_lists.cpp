/*
 * Supplies the fixed option lists as function-local statics, each filled on its first call and
 * then returned by reference for the rest of the program. Position carries meaning: the shared
 * filter blocks use a flag's position as an index into the source and alphabet lists, so
 * reordering one side alone would pair flags with the wrong options.
 */
#include "app/services/filters/filter_option_lists.h"

namespace velmora {

using quorin::DnDFeatureType;
using quorin::DnDSourceType;

// A kind inserted in the middle shifts the position of every later one, so the matching flags must
// move with it.
const std::vector<UVLType>& filterCompendiumTypes() {
  static const std::vector<UVLType> types{UVLType::classObject,
                                          UVLType::subclass,
                                          UVLType::race,
                                          UVLType::subrace,
                                          UVLType::background,
                                          UVLType::weapon,
                                          UVLType::armor,
                                          UVLType::item,
                                          UVLType::magicItem,
                                          UVLType::spell,
                                          UVLType::eldritchInvocation,
                                          UVLType::feature,
                                          UVLType::selectionGroup,
                                          UVLType::language,
                                          UVLType::monster,
                                          UVLType::deity};
  return types;
}

const std::vector<DnDFeatureType>& filterFeatureTypes() {
  static const std::vector<DnDFeatureType> types{
      DnDFeatureType::leveledFeature, DnDFeatureType::noLevelFeature,   DnDFeatureType::feat,
      DnDFeatureType::fightingStyle,  DnDFeatureType::metamagicAugment, DnDFeatureType::pactBoon};
  return types;
}

// Must keep the row order of sourceTable in shared_filter_blocks.cpp: position 2 is homebrew in
// both.
const std::vector<DnDSourceType>& filterSourceTypes() {
  static const std::vector<DnDSourceType> types{DnDSourceType::canon, DnDSourceType::unearthedArcana,
                                                DnDSourceType::homebrew, DnDSourceType::quorin};
  return types;
}

const std::vector<std::string>& filterAlphabet() {
  // 26 letters and 10 digits make 36 entries, one per row of alphabetTable; "A" is at 0 and "0" at
  // 26. Letters are upper case because passesLetter converts a name's first letter to upper case
  // before searching.
  static const std::vector<std::string> alphabet = [] {
    std::vector<std::string> characters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      characters.emplace_back(1, letter);
    for (char digit = '0'; digit <= '9'; ++digit)
      characters.emplace_back(1, digit);
    return characters;
  }();
  return alphabet;
}

const std::vector<std::string>& filterLevels() {
  // Level n stands at position n - 1, so "20" is at 19.
  static const std::vector<std::string> levels = [] {
    std::vector<std::string> texts;
    for (int level = 1; level <= 20; ++level)
      texts.push_back(std::to_string(level));
    return texts;
  }();
  return levels;
}

const std::vector<std::string>& filterChallengeRatings() {
  static const std::vector<std::string> ratings = [] {
    // The fractions take the first places, so a whole rating n from 1 to 30 stands at position n +
    // 3: "5" is at 8.
    std::vector<std::string> texts{"0", "1/8", "1/4", "1/2"};
    for (int rating = 1; rating <= 30; ++rating)
      texts.push_back(std::to_string(rating));
    // The open-ended entry closes the list at position 34, making 35 in all.
    texts.emplace_back("> 30");
    return texts;
  }();
  return ratings;
}

} // namespace velmora
