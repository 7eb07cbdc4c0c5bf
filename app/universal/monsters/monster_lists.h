#pragma once

// Lists and look-ups of monsters, built-in and home-made, and a monster's picture. The
// asynchronous ones run their work on a later turn of the main queue and call their completion
// there, never within the call.

#include "app/store/name_order.h"
#include "app/universal/monsters/uvl_monster.h"
#include "platform/graphics/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

using UVLMonsterList = std::vector<std::shared_ptr<UVLMonster>>;

/// Every built-in monster, then every stored one, sorted by name as plain text (stable, so a
/// built-in monster precedes a home-made one of the same name). Main thread.
UVLMonsterList allMonsters();
/// `allMonsters` with the names it was sorted by.
NameSortedList<std::shared_ptr<UVLMonster>> allMonstersKeepingNames();
/// The same with its stored monsters repaired and fetched already, as it repairs and fetches them.
NameSortedList<std::shared_ptr<UVLMonster>>
allMonstersKeepingNames(const std::vector<CustomPMonster*>& stored);
/// The same list made from the given stored monsters instead of a fetch.
void allMonsters(const std::vector<CustomPMonster*>& customMonsters,
                 std::function<void(const UVLMonsterList&)> completion);
/// The first monster whose name, lower-cased and trimmed, is the given name treated alike.
void findMonster(const std::string& named, const UVLMonsterList& in,
                 std::function<void(std::shared_ptr<UVLMonster>)> completion);
/// The monsters of the list, in list order and once each, whose name matches any of the names
/// (lower-cased and trimmed on both sides).
void getMonsters(const std::vector<std::string>& named, const UVLMonsterList& from,
                 std::function<void(const UVLMonsterList&)> completion);
/// For each name, in order, the first monster of `allMonsters` whose lower-cased name equals the
/// lower-cased name (not trimmed), or null where none does.
UVLMonsterList monstersNamed(const std::vector<std::string>& names);
/// `monstersNamed` without the names that found nothing: a repeated name adds its monster again.
/// None for no names. Logs a line when some name found nothing.
std::optional<UVLMonsterList> getMonstersWithNames(const std::vector<std::string>& names);

/// Calls `completion` with the monster's picture (none when it has none or the data is no image)
/// and the monster: a home-made monster's own picture, or the stored picture named like a built-in
/// one.
void loadPicture(const std::shared_ptr<UVLMonster>& monster,
                 const std::function<void(const std::optional<platform::graphics::Image>&,
                                          const std::shared_ptr<UVLMonster>&)>& completion);

} // namespace velmora
