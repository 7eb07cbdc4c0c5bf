#pragma once

// A game master's first evening with the program, as one scenario over the real program: the
// program launched offscreen on a data folder of its own with a seeded random source, and a table
// of steps, each driving the screens as a user would (taps on the views found by their text or
// class, typing into the focused field, drags) and each with a check that reads the store as it
// is now (after a restart: as the new launch finds it) and names whatever of that step is missing.
//
// A step that finds the screen other than it expects throws `EveningStepFailure`, naming the step
// and what was not there; the program stays as the step left it.
//
// Where the harness has no gesture, the nearest path is taken: wheels (play time, quantity, dice)
// are turned to their rows; the new player's name row is pressed through its alert's list; alerts
// left open are closed and the navigation popped to the home screen between steps; the home-made
// spell is stored by the writer its creator will call (no creator opens yet); the exported file is
// handed to the program as the file manager hands one; file dialogs close without a choice.

#include "platform/foundation/random_source.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/testing/virtual_time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::store {
class PersistentContainer;
}
namespace platform::ui {
class Application;
class Window;
} // namespace platform::ui

namespace velmora {
class AppDelegate;
class MainTableVC;
} // namespace velmora

namespace velmora::evening {

/// What a step throws when the screen is not as the user would find it.
class EveningStepFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The real program, launched as `main` launches it, on `dataFolder` (the store, the preferences
/// and the documents all live there). Destroying it quits the program as a user would (the
/// preferences and the store are written); making another on the same folder is a restart.
/// Needs Qt's application object; one at a time.
class EveningProgram {
public:
  static constexpr std::uint64_t kSeed = 20261219;

  explicit EveningProgram(std::filesystem::path dataFolder, std::uint64_t seed = kSeed);
  ~EveningProgram();
  EveningProgram(const EveningProgram&) = delete;
  EveningProgram& operator=(const EveningProgram&) = delete;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  platform::ui::Window& window();
  platform::ui::input::VirtualTime& clock() { return clock_; }
  /// The desktop's file dialogs: each closes at once without a choice, as a user who saves no copy
  /// of a file would, unless a step has set the files the user would choose.
  platform::services::testing::ScriptedFileDialogs& fileDialogs() { return *fileDialogs_; }
  /// The home screen, the root of the window's navigation.
  MainTableVC& home();

  /// Quits the program as a user would and launches it again on the same data folder, with the same
  /// preferences; the references to its screens taken before are gone.
  void restart();

  /// Lets `seconds` of virtual time pass (enough for an alert to come in or leave by default) and
  /// lays the window out, as the next frames would.
  void settle(double seconds = 0.5);

  /// Lets `seconds` of virtual time pass while long work runs in turns of the main queue, as the
  /// user watches its progress: the gesture is the longest of those turns (the first one counted
  /// from the last gesture's end, the last with the layout), which is how long a tap could wait.
  void waitTurnByTurn(double seconds);
  /// The same while work beside the main queue is `busy`, the main thread idle between turns; fails
  /// with `stillBusy` when it takes longer than two minutes.
  void waitTurnByTurnWhile(const std::function<bool()>& busy, const std::string& stillBusy);

  /// The wall time of each gesture since the last call, in milliseconds: a gesture is what the user
  /// does between two settles (a tap, typing, a drag) with the frames the program answers it with.
  /// The turns of work done beside the user (`BesideTurn`) are no part of it: input and frames come
  /// between them; nor is the main thread's idle wait for work on a thread of its own
  /// (`turnClockSeconds`). The call starts the next gesture's clock.
  std::vector<double> takeGestureTimes();
  /// The longest turn of work beside the user since the last call, in milliseconds: what a tap
  /// could wait for before it is served.
  static double takeLongestBesideTurn();

private:
  void launch();
  void quit();

  std::filesystem::path dataFolder_;
  std::optional<std::string> previousDataFolder_;
  platform::foundation::ScopedRandomSource random_;
  platform::foundation::ScopedUserDefaults preferences_;
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> fileDialogs_;
  platform::services::ScopedFileDialogs dialogs_;
  std::unique_ptr<platform::store::PersistentContainer> previousStore_;
  platform::ui::input::VirtualTime clock_;
  std::unique_ptr<AppDelegate> delegate_;
  std::unique_ptr<platform::ui::Application> application_;
  /// On the turns' clock (platform/services/testing/turn_watch.h).
  double gestureStart_ = 0;
  double besideAtGestureStart_ = 0;
  std::vector<double> gestureMilliseconds_;
};

/// One thing the user does. `run` drives the program; `check` reads the store and gives one
/// sentence per thing of the step that is missing or wrong (empty when all is there; always empty
/// for a step that stores nothing).
struct EveningStep {
  const char* name;
  std::function<void(EveningProgram&)> run;
  std::function<std::vector<std::string>()> check;
};

/// The scenario's steps, in the order a user takes them.
const std::vector<EveningStep>& firstEveningSteps();

/// Called after each step with its name and the wall time it took, in milliseconds.
using StepDone = std::function<void(const EveningStep& step, double milliseconds)>;

/// Runs `steps` in order on `program`, calling `afterEach` after each; a failure is led by the
/// failing step's name.
void runSteps(EveningProgram& program, const std::vector<EveningStep>& steps, const StepDone& afterEach = {});

/// The checks of the first `stepsDone` of `steps` together, in step order, each sentence led by its
/// step's name.
std::vector<std::string> checkSteps(const std::vector<EveningStep>& steps, std::size_t stepsDone);

/// Runs every step in order on `program`, calling `afterEach` after each.
void runFirstEvening(EveningProgram& program, const StepDone& afterEach = {});

/// The checks of the first `stepsDone` steps (all by default) together, in step order, each
/// sentence led by its step's name.
std::vector<std::string> checkFirstEvening(std::size_t stepsDone = SIZE_MAX);

} // namespace velmora::evening
