/*
 * Writes progress as prefixed text lines to an append-only file and parses them back into a
 * record. The reporting methods all go through append and writeDurably, which return only once the
 * whole line has been handed over. The store's rows go to a second file, which is replaced each
 * time.
 */
#include "app/crash_recovery/save_journal.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace velmora::evening {

namespace {

constexpr const char* kJournalName = "journal";
constexpr const char* kStoreRowsName = "store-rows";
constexpr std::string_view kStep = "step ";
constexpr std::string_view kSave = "save ";
constexpr std::string_view kFinished = "finished";

// An existing journal is continued, not emptied, so a second run in the same folder adds to its
// lines.
int openForAppending(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (descriptor < 0) throw std::runtime_error("cannot open the journal " + path.string());
  return descriptor;
}

// All of `text`, then onto the disk when it must outlive the machine: the program may be killed
// right after, which a write alone outlives.
void writeDurably(int descriptor, const std::string& text, SaveJournal::Outlives outlives) {
  std::size_t written = 0;
  // One write may take only part of the text, so the loop goes on from the first unwritten byte. A
  // signal means a retry; a result of zero counts as failure, which prevents an endless loop.
  while (written < text.size()) {
    const ssize_t now = ::write(descriptor, text.data() + written, text.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) throw std::runtime_error("cannot write the journal");
    written += static_cast<std::size_t>(now);
  }
  if (outlives == SaveJournal::Outlives::machine && ::fsync(descriptor) != 0)
    throw std::runtime_error("cannot sync the journal");
}

// Tells a file that cannot be opened (no value) from an empty one (an empty string).
std::optional<std::string> fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// The path for descriptor_ is built from folder_, so folder_ must stay declared before it.
SaveJournal::SaveJournal(std::filesystem::path folder, Outlives outlives)
    : folder_(std::move(folder)), outlives_(outlives), descriptor_(openForAppending(folder_ / kJournalName)) {
}

SaveJournal::~SaveJournal() {
  ::close(descriptor_);
}

// The name must hold no line break, or read would see two lines.
void SaveJournal::stepDone(std::string_view name) {
  append(std::string(kStep) + std::string(name));
}

// Takes the running total, not an increment: after "save 3" and "save 4", read reports 4.
void SaveJournal::saveDone(std::size_t saves) {
  append(std::string(kSave) + std::to_string(saves));
}

void SaveJournal::finished() {
  append(std::string(kFinished));
}

void SaveJournal::keepStoreRows(const std::string& rows) {
  const std::filesystem::path path = folder_ / kStoreRowsName;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) throw std::runtime_error("cannot open " + path.string());
  writeDurably(descriptor, rows, outlives_);
  ::close(descriptor);
}

void SaveJournal::append(const std::string& line) {
  writeDurably(descriptor_, line + "\n", outlives_);
}

// Without a journal file the record keeps its defaults. Lines of no known form are skipped.
SaveJournal::Record SaveJournal::read(const std::filesystem::path& folder) {
  Record record;
  std::ifstream in(folder / kJournalName);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(kStep))
      record.stepsDone.push_back(line.substr(kStep.size()));
    else if (line.starts_with(kSave))
      record.savesDone = std::stoul(line.substr(kSave.size()));
    else if (line == kFinished)
      record.finished = true;
  }
  record.storeRows = fileText(folder / kStoreRowsName);
  return record;
}

} // namespace velmora::evening
