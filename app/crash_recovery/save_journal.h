#pragma once

// How far a program that is about to be killed got, kept in a folder apart from its data folder: a
// line for each step it completed and each save it completed, each on the disk before the program
// goes on, and the store's rows as the save it is killed after left them. The test that killed it
// reads the folder back to know what the program had reported as saved.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::evening {

class SaveJournal {
public:
  /// What the journal's lines must outlive once written: the program's process only (a kill), or
  /// the machine too (each line synced to the disk).
  enum class Outlives : std::uint8_t { process, machine };

  /// Appends to the journal in `folder`, which must exist.
  explicit SaveJournal(std::filesystem::path folder, Outlives outlives = Outlives::machine);
  ~SaveJournal();
  SaveJournal(const SaveJournal&) = delete;
  SaveJournal& operator=(const SaveJournal&) = delete;

  void stepDone(std::string_view name);
  void saveDone(std::size_t saves);
  void finished();
  /// Keeps `rows` (a dump of the store) beside the journal.
  void keepStoreRows(const std::string& rows);

  struct Record {
    std::vector<std::string> stepsDone;
    std::size_t savesDone = 0;
    bool finished = false;
    /// The rows kept by `keepStoreRows`, when there are any.
    std::optional<std::string> storeRows;
  };
  /// What the journal in `folder` holds.
  static Record read(const std::filesystem::path& folder);

private:
  void append(const std::string& line);

  std::filesystem::path folder_;
  Outlives outlives_;
  int descriptor_;
};

} // namespace velmora::evening
