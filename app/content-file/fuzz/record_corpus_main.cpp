// Writes the fuzzer's corpus from the built-in content: record_corpus <corpus folder> [--check].
// With --check it writes nothing and fails when a committed file differs, is missing or is left
// over among the files written here (every valid and nested file, the derived malformed ones).

#include "app/content-file/fuzz/record_corpus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmora::record::CorpusFile;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes or checks the files of one folder, of which those whose name starts with `ownedPrefix` are
/// all written here; the number of differences found.
int sync(const fs::path& folder, const std::vector<CorpusFile>& files, bool check,
         std::string_view ownedPrefix) {
  int differences = 0;
  std::set<std::string> names;
  if (!check) fs::create_directories(folder);
  for (const CorpusFile& file : files) {
    names.insert(file.name);
    const fs::path path = folder / file.name;
    if (check) {
      if (!fs::exists(path) || contentsOf(path) != file.text) {
        std::fprintf(stderr, "%s is not what the built-in content gives\n", path.c_str());
        ++differences;
      }
    } else {
      std::ofstream(path, std::ios::binary) << file.text;
    }
  }
  if (!fs::exists(folder)) return differences;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (names.contains(name) || !name.starts_with(ownedPrefix)) continue;
    if (check) {
      std::fprintf(stderr, "%s is left over\n", entry.path().c_str());
      ++differences;
    } else {
      fs::remove(entry.path());
    }
  }
  return differences;
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments.size() > 2 || (arguments.size() == 2 && arguments[1] != "--check")) {
    std::fprintf(stderr, "usage: record_corpus <corpus folder> [--check]\n");
    return 2;
  }
  const fs::path corpus(arguments[0]);
  const bool check = arguments.size() == 2;
  // Malformed files found by the fuzzer sit beside the derived ones and are kept.
  const int differences =
      sync(corpus / "valid", velmora::record::validCorpusFiles(), check, "") +
      sync(corpus / "nested", velmora::record::nestedCorpusFiles(), check, "") +
      sync(corpus / "malformed", velmora::record::malformedCorpusFiles(), check, "derived-");
  return differences == 0 ? 0 : 1;
}
