#pragma once

// The committed full records of the content-file corpus (a record of every kind with a placeholder
// in every field), read from the checkout named by VELMORA_SOURCE_DIR (the current folder when it
// is not set).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::bench {

/// The text of the corpus's valid file `name` ("batch-full.json"); empty when it cannot be read.
inline std::string committedRecords(const std::string& name) {
  const char* checkout = std::getenv("VELMORA_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(checkout != nullptr ? checkout : ".") /
                       "app/content-file/fuzz/corpus/valid" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace velmora::bench
