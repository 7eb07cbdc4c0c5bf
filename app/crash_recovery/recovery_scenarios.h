#pragma once

// The scenarios a program is killed in and restarted on: each launches on a data folder (a restart
// when the folder already holds a store) and gives its steps, each with a check of what it stored.
// The program that is killed and the test that restarts it name the scenario alike.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
class Campaign;
class Session;
} // namespace velmora

namespace velmora::evening {

/// The stored campaign of that name, and a campaign's session of that name; null when none.
Campaign* campaignNamed(const std::string& name);
Session* sessionNamed(const Campaign& campaign, const std::string& name);

struct RecoveryStep {
  std::string name;
  std::function<void()> run;
  /// One sentence per thing the step stored that is missing or wrong; empty when all is there.
  std::function<std::vector<std::string>()> check;
};

/// A launched scenario: what its steps run on (ending it quits the program) and the steps.
struct LaunchedScenario {
  std::shared_ptr<void> program;
  std::vector<RecoveryStep> steps;
};

struct RecoveryScenario {
  const char* name;
  /// Launches on `dataFolder`; throws when the program does not come up.
  std::function<LaunchedScenario(const std::filesystem::path& dataFolder)> launch;
};

const std::vector<RecoveryScenario>& recoveryScenarios();
/// The scenario of that name; null when there is none.
const RecoveryScenario* findRecoveryScenario(std::string_view name);

} // namespace velmora::evening
