#include "app/content-file/records/monster_stand_ins.h"

#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

std::string counted(int count, std::string_view kind) {
  return std::to_string(count) + " " + std::string(kind) + (count == 1 ? " row" : " rows");
}

} // namespace

void MonsterStandIns::keep(std::string_view monster, Row row) {
  const std::string key = platform::foundation::nfc(platform::foundation::lowercased(std::string(monster)));
  auto found = std::ranges::find(missing_, key, &Missing::key);
  if (found == missing_.end()) found = missing_.insert(missing_.end(), Missing{std::string(monster), key});
  ++(row == Row::tracker ? found->trackerRows : found->encounterRows);
}

std::string MonsterStandIns::message() const {
  std::string message;
  for (const Missing& monster : missing_) {
    std::vector<std::string> rows;
    if (monster.trackerRows > 0) rows.push_back(counted(monster.trackerRows, "tracker"));
    if (monster.encounterRows > 0) rows.push_back(counted(monster.encounterRows, "encounter"));
    const bool one = monster.trackerRows + monster.encounterRows == 1;
    if (!message.empty()) message += " ";
    message += monster.name + " is not in your compendium: its " + rows.front() +
               (rows.size() > 1 ? " and " + rows.back() : "") +
               (one ? " was kept as a custom entry." : " were kept as custom entries.");
  }
  return message;
}

} // namespace velmora
