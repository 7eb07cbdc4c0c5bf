#include "platform/store/testing/library_model.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

namespace platform::store::testing {

#define VELMORA_STORE_MODEL_FILE "platform/store/testing/library_model.def"
#define VELMORA_STORE_MODEL_FUNCTION libraryEntities
#include "platform/store/define_entities.inc"

ManagedObjectModel libraryModel() {
  auto model = ManagedObjectModel::make(libraryEntities());
  if (!model) {
    std::cerr << model.error().message << "\n";
    std::abort();
  }
  return std::move(*model);
}

std::unique_ptr<PersistentContainer> openLibrary(const std::string& path, const std::string& vfs) {
  PersistentContainer::Options options;
  options.vfs = vfs;
  return openLibrary(path, std::move(options));
}

std::unique_ptr<PersistentContainer> openLibrary(const std::string& path,
                                                 PersistentContainer::Options options) {
  auto container = PersistentContainer::open(path, libraryModel(), std::move(options));
  if (!container) {
    std::cerr << container.error().message << "\n";
    std::abort();
  }
  return std::move(*container);
}

namespace {

struct Connection {
  explicit Connection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      std::cerr << "cannot open " << path << "\n";
      std::abort();
    }
  }
  ~Connection() { sqlite3_close(db); }
  std::vector<std::string> rows(const std::string& sql) const {
    std::vector<std::string> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      return {sqlite3_errmsg(db)};
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        row += (text ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
      }
      result.push_back(row);
    }
    sqlite3_finalize(statement);
    return result;
  }
  sqlite3* db = nullptr;
};

} // namespace

std::string dumpStore(const std::string& path) {
  Connection connection(path);
  std::string dump;
  for (const auto& table :
       connection.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
    std::string name = table.substr(0, table.size() - 1);
    dump += "[" + name + "]\n";
    auto rows = connection.rows("SELECT * FROM \"" + name + "\"");
    std::sort(rows.begin(), rows.end());
    for (const auto& row : rows)
      dump += row + "\n";
  }
  return dump;
}

std::string integrityCheck(const std::string& path) {
  Connection connection(path);
  auto rows = connection.rows("PRAGMA integrity_check");
  std::string result;
  for (const auto& row : rows)
    result += row.substr(0, row.size() - 1);
  return result;
}

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("velmora-store-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace platform::store::testing
