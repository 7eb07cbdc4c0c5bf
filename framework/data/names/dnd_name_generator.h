#pragma once

// Random character names for the player races, drawn from fixed lists. Every draw takes fresh
// numbers from a random source (the process-wide secure one unless a test passes its own).

#include "framework/rules/dnd_genasi_type.h"
#include "framework/rules/dnd_gender.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::foundation {
class RandomSource;
}

namespace quorin {

class DnDNameGenerator {
public:
  /// Draws from the process-wide random source.
  DnDNameGenerator();
  /// Draws from `random`, which must outlive the generator.
  explicit DnDNameGenerator(platform::foundation::RandomSource& random);

  /// A name of a random race and, where the race's names depend on it, a random gender.
  std::string getRandomName() const;
  /// A name for one of the 40 race keys ("Dwarf", "Human Variant", "Air Genasi"), compared
  /// exactly; none for any other text. A missing gender is drawn at random.
  std::optional<std::string> getNameFor(const std::string& race, std::optional<DnDGender> gender) const;
  /// Whether the race key's names depend on gender; none for a text that is no key.
  std::optional<bool> hasMaleFemaleGeneratorFor(const std::string& race) const;

  std::string getAarakocraName() const;
  std::string getGenasiName(DnDGenasiType type) const;
  std::string getKenkuName() const;
  std::string getTabaxiName() const;
  std::string getLizardfolkName() const;
  std::string getYuanTiName() const;
  std::string getBugbearName() const;
  std::string getKoboldName() const;
  /// A fixed word, "Unit " and a number from 1 to 100, or such a number alone.
  std::string getWarforgedName() const;
  std::string getKalashtarName() const;
  std::string getChangelingName() const;
  std::string getViashinoName() const;

  std::string getDwarfName(DnDGender gender) const;
  std::string getDragonbornName(DnDGender gender) const;
  std::string getElfName(DnDGender gender) const;
  std::string getGnomeName(DnDGender gender) const;
  std::string getHalflingName(DnDGender gender) const;
  std::string getHalfElfName(DnDGender gender) const;
  std::string getHalfOrcName(DnDGender gender) const;
  std::string getHumanName(DnDGender gender) const;
  std::string getTieflingName(DnDGender gender) const;
  std::string getAasimarName(DnDGender gender) const;
  std::string getFirbolgName(DnDGender gender) const;
  std::string getGoliathName(DnDGender gender) const;
  std::string getTritonName(DnDGender gender) const;
  std::string getTortleName(DnDGender gender) const;
  std::string getGithName(DnDGender gender) const;
  std::string getHobgoblinName(DnDGender gender) const;
  std::string getGoblinName(DnDGender gender) const;
  std::string getOrcName(DnDGender gender) const;
  /// "First, Middle Last".
  std::string getCentaurName(DnDGender gender) const;
  std::string getMinotaurName(DnDGender gender) const;
  std::string getShifterName(DnDGender gender) const;
  /// A first part and an ending of the same gender, joined without a blank.
  std::string getLoxodonName(DnDGender gender) const;
  std::string getVedalkenName(DnDGender gender) const;

  // The whole lists, in stored order.
  std::vector<std::string> allAarakocraNames() const;
  std::vector<std::string> allKenkuNames() const;
  std::vector<std::string> allTabaxiNames() const;
  std::vector<std::string> allLizardfolkNames() const;
  std::vector<std::string> allYuanTiNames() const;
  std::vector<std::string> allKoboldNames() const;
  std::vector<std::string> allKalashtarNames() const;
  std::vector<std::string> allChangelingNames() const;
  std::vector<std::string> allViashinoNames() const;
  /// The 36 entries, "Unit #Any Number#" and "#Any Number#" at the drawn positions.
  std::vector<std::string> allWarforgedNames() const;
  std::vector<std::string> allGenasiNames(DnDGenasiType type) const;
  std::vector<std::string> allBugbearFirstNames() const;
  std::vector<std::string> allBugbearLastNames() const;
  std::vector<std::string> allDwarfNames(DnDGender gender) const;
  std::vector<std::string> allElfNames(DnDGender gender) const;
  std::vector<std::string> allGnomeNames(DnDGender gender) const;
  std::vector<std::string> allHalflingNames(DnDGender gender) const;
  std::vector<std::string> allHalfElfNames(DnDGender gender) const;
  std::vector<std::string> allHalfOrcNames(DnDGender gender) const;
  std::vector<std::string> allTieflingNames(DnDGender gender) const;
  std::vector<std::string> allAasimarNames(DnDGender gender) const;
  std::vector<std::string> allFirbolgNames(DnDGender gender) const;
  std::vector<std::string> allGithNames(DnDGender gender) const;
  std::vector<std::string> allHobgoblinNames(DnDGender gender) const;
  std::vector<std::string> allGoblinNames(DnDGender gender) const;
  std::vector<std::string> allTortleNames(DnDGender gender) const;
  std::vector<std::string> allShifterNames(DnDGender gender) const;
  std::vector<std::string> allDragonbornFirstNames(DnDGender gender) const;
  std::vector<std::string> allHumanFirstNames(DnDGender gender) const;
  std::vector<std::string> allTritonFirstNames(DnDGender gender) const;
  std::vector<std::string> allOrcFirstNames(DnDGender gender) const;
  std::vector<std::string> allMinotaurFirstNames(DnDGender gender) const;
  std::vector<std::string> allCentaurFirstNames(DnDGender gender) const;
  std::vector<std::string> allGoliathFirstNames(DnDGender gender) const;
  /// The dragonborn clan names.
  std::vector<std::string> allDragonbornLastNames() const;
  std::vector<std::string> allHumanLastNames() const;
  std::vector<std::string> allTritonLastNames() const;
  std::vector<std::string> allOrcLastNames() const;
  std::vector<std::string> allMinotaurLastNames() const;
  std::vector<std::string> getCentaurLastNames() const;
  std::vector<std::string> allGoliathLastNames() const;
  std::vector<std::string> alllCentaurMiddleNames() const;
  std::vector<std::string> allGoliathMiddleNames() const;
  /// First parts when `isFirst`, endings otherwise.
  std::vector<std::string> allLoxodonNames(DnDGender gender, bool isFirst) const;
  std::vector<std::string> allVeldalkenNames(DnDGender gender, bool isFirst) const;

private:
  platform::foundation::RandomSource* random_;
};

} // namespace quorin
