/*
 * Keeps a list of the live ImportUnderWay objects, which each one joins when constructed and
 * leaves when destroyed. The static queries read that list without a lock.
 */
#include "app/content-file/save/import_under_way.h"

#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

namespace {

std::vector<const ImportUnderWay*>& underWay() {
  static std::vector<const ImportUnderWay*> imports;
  return imports;
}

} // namespace

ImportUnderWay::ImportUnderWay(std::vector<std::string> files) : files_(std::move(files)) {
  underWay().push_back(this);
}

ImportUnderWay::~ImportUnderWay() {
  // Erases by address, so imports may end in any order and the rest keep theirs.
  std::erase(underWay(), this);
}

std::vector<std::string> ImportUnderWay::fileNames() {
  std::vector<std::string> names;
  for (const ImportUnderWay* import : underWay()) {
    if (import->stored_) continue;
    // The empty name keeps an import without files from vanishing from the answer.
    if (import->files_.empty()) names.emplace_back();
    names.insert(names.end(), import->files_.begin(), import->files_.end());
  }
  return names;
}

bool ImportUnderWay::any() {
  return !underWay().empty();
}

std::string importedFilesText(const std::vector<std::string>& files) {
  std::vector<std::string> named;
  for (const std::string& file : files)
    if (!file.empty()) named.push_back("\"" + quorin::nameInMessage(file) + "\"");
  if (named.empty()) return "a file";
  std::string text = named.front();
  // Three names give "A", "B" and "C": only the last index, 2, meets index + 1 == size.
  for (std::size_t index = 1; index < named.size(); ++index)
    text += (index + 1 == named.size() ? " and " : ", ") + named[index];
  return text;
}

} // namespace velmora
