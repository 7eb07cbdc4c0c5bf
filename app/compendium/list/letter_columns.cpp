#include "app/compendium/list/letter_columns.h"

namespace velmora {

void LetterColumns::reset(std::size_t places) {
  const std::size_t words = (places + kPlacesAWord - 1) / kPlacesAWord;
  objects_.assign(places, nullptr);
  nameRanks_.assign(places, 0);
  unsure_.assign(words, ~Word{0});
  // Columns are made as characters are met; those kept from before are cleared in place.
  for (Columns* columns : {&names_, &subtitles_})
    for (std::vector<Word>& column : *columns)
      if (!column.empty()) column.assign(words, 0);
  for (std::vector<Word>& column : kinds_)
    column.assign(words, 0);
}

void LetterColumns::clear() {
  *this = LetterColumns();
}

void LetterColumns::mark(std::vector<Word>& column, std::size_t place) {
  if (column.empty()) column.assign(unsure_.size(), 0);
  column[place / kPlacesAWord] |= Word{1} << (place % kPlacesAWord);
}

namespace {

// Turns 64 rows of 64 bits into their columns: bit i of word c becomes bit c of word i.
void transpose(std::array<LetterColumns::Word, LetterColumns::kPlacesAWord>& rows) {
  LetterColumns::Word mask = 0x00000000FFFFFFFF;
  // Swaps ever smaller blocks across the diagonal, each of half the width of the one before.
  for (unsigned width = 32; width != 0; width >>= 1, mask ^= mask << width)
    for (unsigned row = 0; row < rows.size(); row = ((row | width) + 1) & ~width) {
      const LetterColumns::Word swapped = ((rows[row] >> width) ^ rows[row | width]) & mask;
      rows[row] ^= swapped << width;
      rows[row | width] ^= swapped;
    }
}

} // namespace

void LetterColumns::addWord(Columns& columns, std::size_t word, Word sure,
                            const std::array<Texts, kPlacesAWord>& texts, std::array<Word, 2> Texts::*text) {
  for (std::size_t half = 0; half < 2; ++half) {
    std::array<Word, kPlacesAWord> bits{};
    for (std::size_t place = 0; place < kPlacesAWord; ++place)
      bits[place] = (sure >> place & 1) != 0 ? (texts[place].*text)[half] : 0;
    transpose(bits);
    // Byte 0 stands for every byte beyond plain ASCII, never searched by its bits.
    for (std::size_t byte = half == 0 ? 1 : 0; byte < kPlacesAWord; ++byte) {
      if (bits[byte] == 0) continue;
      std::vector<Word>& column = columns[half * kPlacesAWord + byte];
      if (column.empty()) column.assign(unsure_.size(), 0);
      column[word] |= bits[byte];
    }
  }
}

void LetterColumns::setWord(std::size_t word, Word sure, const std::array<Texts, kPlacesAWord>& texts) {
  unsure_[word] &= ~sure;
  addWord(names_, word, sure, texts, &Texts::name);
  addWord(subtitles_, word, sure, texts, &Texts::subtitle);
}

void LetterColumns::setPlace(std::size_t place, const UVLObject* object, std::uint16_t kind,
                             std::uint32_t nameRank) {
  objects_[place] = object;
  nameRanks_[place] = nameRank;
  if (kind >= kinds_.size()) kinds_.resize(kind + std::size_t{1});
  mark(kinds_[kind], place);
}

void LetterColumns::setUnsure(std::size_t place, const UVLObject* object) {
  objects_[place] = object;
  unsure_[place / kPlacesAWord] |= Word{1} << (place % kPlacesAWord);
}

LetterColumns::Word LetterColumns::kinds(const std::vector<bool>& wanted, std::size_t word) const {
  Word bits = 0;
  for (std::size_t kind = 0; kind < kinds_.size() && kind < wanted.size(); ++kind)
    if (wanted[kind] && word < kinds_[kind].size()) bits |= kinds_[kind][word];
  return bits;
}

} // namespace velmora
