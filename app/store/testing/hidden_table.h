#pragma once

// A store table renamed out of sight by a second connection while the object lives, so that every
// read of it by the program's own connection fails as a read of a damaged store does.

#include <string>

struct sqlite3;

namespace velmora::testing {

class HiddenTable {
public:
  HiddenTable(const std::string& path, std::string table);
  ~HiddenTable();
  HiddenTable(const HiddenTable&) = delete;
  HiddenTable& operator=(const HiddenTable&) = delete;

  bool isHidden() const { return hidden_; }

private:
  sqlite3* db_ = nullptr;
  std::string table_;
  bool hidden_ = false;
};

} // namespace velmora::testing
