#pragma once

// Files committed beside the sources, found through VELMORA_SOURCE_DIR, which CTest gives every
// test (a test program run by hand needs it set to the checkout).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::record::testing {

/// `relative` inside the checkout; fails the test when the checkout is not named.
inline std::filesystem::path committedPath(const std::filesystem::path& relative) {
  const char* checkout = std::getenv("VELMORA_SOURCE_DIR");
  EXPECT_NE(checkout, nullptr) << "VELMORA_SOURCE_DIR names the checkout (ctest sets it)";
  return std::filesystem::path(checkout ? checkout : ".") / relative;
}

/// The file's bytes; empty when it cannot be read.
inline std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The bytes of the fuzzer's committed valid file `name` (app/content-file/fuzz/corpus/valid).
inline std::string corpusFile(const std::string& name) {
  return contentsOf(committedPath("app/content-file/fuzz/corpus/valid") / name);
}

} // namespace velmora::record::testing
