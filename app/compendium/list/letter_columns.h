#pragma once

// Which plain characters the name and the subtitle of each place of a pool hold, one column of bits
// per character, and each place's kind, one column per kind: a search for one plain character reads
// a few bits a place instead of the place's whole entry, so that the first letter of a search over a
// large list streams a small part of the memory it did. A place whose texts are not known (no entry,
// or no subtitle made yet) is "unsure": its search reads its entry as before. The object of each
// place is kept too, so that a pool changed in place since is noticed place by place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class UVLObject;

class LetterColumns {
public:
  // The bits of 64 places, from a multiple of 64.
  using Word = std::uint64_t;
  static constexpr std::size_t kPlacesAWord = 64;

  /// Every place unsure and without an object.
  void reset(std::size_t places);
  /// Forgets every place, its memory too.
  void clear();
  /// What the texts of one place hold: the bits of the plain bytes each holds (bit b of the first
  /// word for byte b below 64, of the second for byte 64 + b).
  struct Texts {
    std::array<Word, 2> name{};
    std::array<Word, 2> subtitle{};
  };
  /// The texts of the places of word `word` that `sure` sets, one per place of it; their objects,
  /// kinds and ranks are set before by `setPlace`.
  void setWord(std::size_t word, Word sure, const std::array<Texts, kPlacesAWord>& texts);
  /// The place's object, its kind and its name's rank; its texts are unsure until `setWord`.
  void setPlace(std::size_t place, const UVLObject* object, std::uint16_t kind, std::uint32_t nameRank);
  /// The place's object without what its texts hold.
  void setUnsure(std::size_t place, const UVLObject* object);

  std::size_t places() const { return objects_.size(); }
  const UVLObject* object(std::size_t place) const { return objects_[place]; }
  std::uint32_t nameRank(std::size_t place) const { return nameRanks_[place]; }
  Word unsure(std::size_t word) const { return unsure_[word]; }
  /// The places of word `word` whose name (or subtitle) holds the plain character `character`.
  Word names(unsigned char character, std::size_t word) const { return bitsOf(names_, character, word); }
  Word subtitles(unsigned char character, std::size_t word) const {
    return bitsOf(subtitles_, character, word);
  }
  /// The places of word `word` whose kind is one of those `wanted` says.
  Word kinds(const std::vector<bool>& wanted, std::size_t word) const;

private:
  static constexpr std::size_t kPlainCharacters = 128;
  using Columns = std::array<std::vector<Word>, kPlainCharacters>;

  static Word bitsOf(const Columns& columns, unsigned char character, std::size_t word) {
    const std::vector<Word>& column = columns[character % kPlainCharacters];
    return word < column.size() ? column[word] : 0;
  }
  void mark(std::vector<Word>& column, std::size_t place);
  // Adds to each column of `columns` the places of the word whose bytes hold its character.
  void addWord(Columns& columns, std::size_t word, Word sure, const std::array<Texts, kPlacesAWord>& texts,
               std::array<Word, 2> Texts::*text);

  std::vector<const UVLObject*> objects_;
  std::vector<std::uint32_t> nameRanks_;
  std::vector<Word> unsure_;
  Columns names_;
  Columns subtitles_;
  std::vector<std::vector<Word>> kinds_;
};

} // namespace velmora
