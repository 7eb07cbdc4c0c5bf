#pragma once

// The fuzzer's seed files: valid files of every record kind, written from the built-in content,
// and malformed files derived from them. Committed under corpus/ and replayed by a test.

#include <string>
#include <vector>

namespace velmora::record {

struct CorpusFile {
  /// "<kind raw value>-<number>.json" for a valid file, so that the replay knows its kind.
  std::string name;
  std::string text;
};

/// Valid files of every record kind: a sample of the built-in content where a kind has one, a blank
/// and a full record of every kind of the fuzzer's table, and one compendium-group tile file whose
/// items a selection group would also accept.
std::vector<CorpusFile> validCorpusFiles();

/// A blank and a full file of each record that is no kind of file ("standardCharacter-full.json"):
/// the characters a batch carries and the spell filter. Kept apart from the valid files, which are
/// all files the program opens.
std::vector<CorpusFile> nestedCorpusFiles();

/// Files that readers must refuse, named "derived-<kind>-<fault>.json": refused by the kind named,
/// or by every kind for "any". Cut short, of the wrong kind at the top or at a key, nested past
/// the limit, with numbers out of range and with bad Base64.
std::vector<CorpusFile> malformedCorpusFiles();

} // namespace velmora::record
