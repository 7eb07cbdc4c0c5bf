/*
 * Holds the source and alphabet blocks as flag tables and turns a stored block into the options
 * chosen in it. Flags are read as positions, and each position is then looked up in the matching
 * option list. The two pass functions test one name or one origin against such a choice.
 */
#include "app/services/filters/shared_filter_blocks.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/universal/stored/stored_source.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using Source = VLCDFilterSource;
using Alpha = VLCDFilterAlpha;

// Rows must follow filterSourceTypes(); a swapped row would still compile but report the wrong
// origin.
constexpr std::array<StoredFlag<Source>, 4> sourceTable{{
    {&Source::canon, &Source::setCanon},
    {&Source::unearthedArcana, &Source::setUnearthedArcana},
    {&Source::homebrew, &Source::setHomebrew},
    {&Source::quorin, &Source::setQuorin},
}};

// Rows must follow filterAlphabet(): letters first, then digits, so position 27 is `one` and reads
// as "1".
constexpr std::array<StoredFlag<Alpha>, 36> alphabetTable{{
    {&Alpha::a, &Alpha::setA},         {&Alpha::b, &Alpha::setB},         {&Alpha::c, &Alpha::setC},
    {&Alpha::d, &Alpha::setD},         {&Alpha::e, &Alpha::setE},         {&Alpha::f, &Alpha::setF},
    {&Alpha::g, &Alpha::setG},         {&Alpha::h, &Alpha::setH},         {&Alpha::i, &Alpha::setI},
    {&Alpha::j, &Alpha::setJ},         {&Alpha::k, &Alpha::setK},         {&Alpha::l, &Alpha::setL},
    {&Alpha::m, &Alpha::setM},         {&Alpha::n, &Alpha::setN},         {&Alpha::o, &Alpha::setO},
    {&Alpha::p, &Alpha::setP},         {&Alpha::q, &Alpha::setQ},         {&Alpha::r, &Alpha::setR},
    {&Alpha::s, &Alpha::setS},         {&Alpha::t, &Alpha::setT},         {&Alpha::u, &Alpha::setU},
    {&Alpha::v, &Alpha::setV},         {&Alpha::w, &Alpha::setW},         {&Alpha::x, &Alpha::setX},
    {&Alpha::y, &Alpha::setY},         {&Alpha::z, &Alpha::setZ},         {&Alpha::zero, &Alpha::setZero},
    {&Alpha::one, &Alpha::setOne},     {&Alpha::two, &Alpha::setTwo},     {&Alpha::three, &Alpha::setThree},
    {&Alpha::four, &Alpha::setFour},   {&Alpha::five, &Alpha::setFive},   {&Alpha::six, &Alpha::setSix},
    {&Alpha::seven, &Alpha::setSeven}, {&Alpha::eight, &Alpha::setEight}, {&Alpha::nine, &Alpha::setNine},
}};

} // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const StoredFlag<VLCDFilterSource>> sourceFlags() {
  return sourceTable;
}

std::span<const StoredFlag<VLCDFilterAlpha>> alphabetFlags() {
  return alphabetTable;
}

// Labels and types are filled in step, so entry i of one belongs to entry i of the other. A null
// block gives two empty lists.
SelectedSources selectedSourcesOf(const VLCDFilterSource* sources) {
  SelectedSources selected;
  for (const std::size_t position : chosenPositions(sources, sourceFlags())) {
    const quorin::DnDSourceType type = filterSourceTypes()[position];
    selected.labels.push_back(type.proper());
    selected.types.push_back(type);
  }
  return selected;
}

// A missing block gives nullopt, while a block with no letter set gives an empty list and still
// carries its direction.
std::optional<SelectedAlphabet> selectedAlphabetOf(const VLCDFilterAlpha* alphabetical) {
  if (alphabetical == nullptr) return std::nullopt;
  SelectedAlphabet selected;
  for (const std::size_t position : chosenPositions(alphabetical, alphabetFlags()))
    selected.characters.push_back(filterAlphabet()[position]);
  selected.forward = alphabetical->forward();
  return selected;
}

// "fireball" is looked up as "F", and "élan" in UTF-8 fails on its first byte. An empty `chosen`
// lets no name through, so a caller that means "no restriction" must not ask.
bool passesLetter(std::string_view name, const std::vector<std::string>& chosen) {
  if (name.empty()) return false;
  // Every option is one ASCII letter or digit, so a name starting with anything else never passes.
  const char first = name.front();
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and slip
  // below 0x80.
  if (static_cast<unsigned char>(first) >= 0x80) return false;
  const std::string upper(1, (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first);
  return std::ranges::find(chosen, upper) != chosen.end();
}

// The checks run in this order because the stored source matters only for a custom object whose
// entity exists. Anything not custom is canon, and a custom object without its entity has no known
// origin.
std::optional<quorin::DnDSourceType> filterOrigin(bool isCustom, bool hasStoredEntity,
                                                  const VLCDSource* storedSource) {
  if (!isCustom) return quorin::DnDSourceType::canon;
  if (!hasStoredEntity) return std::nullopt;
  return getSourceFrom(storedSource)->sourceType;
}

// An unknown origin passes whatever is chosen; a known one must be in the list, so an empty list
// rejects it.
bool passesOrigin(const std::optional<quorin::DnDSourceType>& origin,
                  const std::vector<quorin::DnDSourceType>& chosen) {
  return !origin || std::ranges::find(chosen, *origin) != chosen.end();
}

} // namespace velmora
