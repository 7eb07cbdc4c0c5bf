#include "app/content-file/records/monster_stand_ins.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

std::string counted(int count, std::string_view kind) {
  return std::to_string(count) + " " + std::string(kind) + (count == 1 ? " row" : " rows");
}

// "The tracker rows "Mira", "Tor" were marked both a player character and a custom entry: they were
// kept as custom entries."
std::string doublyFlaggedSentence(const std::vector<std::string>& names, std::string_view kind) {
  std::string quoted;
  for (const std::string& name : names)
    quoted += (quoted.empty() ? "\"" : ", \"") + quorin::nameInMessage(name) + "\"";
  const bool one = names.size() == 1;
  return "The " + std::string(kind) + (one ? " row " : " rows ") + quoted + (one ? " was" : " were") +
         " marked both a player character and a custom entry: " +
         (one ? "it was kept as a custom entry." : "they were kept as custom entries.");
}

} // namespace

void MonsterStandIns::keep(std::string_view monster, Row row) {
  const std::string key = platform::foundation::nfc(platform::foundation::lowercased(std::string(monster)));
  auto found = std::ranges::find(missing_, key, &Missing::key);
  if (found == missing_.end()) found = missing_.insert(missing_.end(), Missing{std::string(monster), key});
  ++(row == Row::tracker ? found->trackerRows : found->encounterRows);
}

void MonsterStandIns::keepAsCustomEntry(std::string_view name, Row row) {
  doublyFlagged_.emplace_back(std::string(name), row);
}

std::string MonsterStandIns::message() const {
  std::string message;
  for (const Missing& monster : missing_) {
    std::vector<std::string> rows;
    if (monster.trackerRows > 0) rows.push_back(counted(monster.trackerRows, "tracker"));
    if (monster.encounterRows > 0) rows.push_back(counted(monster.encounterRows, "encounter"));
    const bool one = monster.trackerRows + monster.encounterRows == 1;
    if (!message.empty()) message += " ";
    message += quorin::nameInMessage(monster.name) + " is not in your compendium: its " + rows.front() +
               (rows.size() > 1 ? " and " + rows.back() : "") +
               (one ? " was kept as a custom entry" : " were kept as custom entries") +
               " until you import it.";
  }
  for (const auto& [row, kind] :
       {std::pair{Row::tracker, "tracker"}, std::pair{Row::encounter, "encounter"}}) {
    std::vector<std::string> names;
    for (const auto& [name, where] : doublyFlagged_)
      if (where == row) names.push_back(name);
    if (names.empty()) continue;
    if (!message.empty()) message += " ";
    message += doublyFlaggedSentence(names, kind);
  }
  return message;
}

} // namespace velmora
