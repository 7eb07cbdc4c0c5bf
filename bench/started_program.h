#pragma once

// Programs that benchmarks start as processes of their own, built beside the benchmark: started
// with their standard output into a pipe that the benchmark reads, their errors dropped.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::bench {

/// A program to start, built beside this one.
inline std::string programBeside(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

/// A started program: its process and the reading end of its standard output.
struct StartedProgram {
  pid_t process = 0;
  int output = -1;
};

/// Starts `program` with `arguments` after its name; none when it could not be started (the pipe
/// then closed).
inline std::optional<StartedProgram> startProgram(std::string program, std::vector<std::string> arguments) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for the child");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addclose(&actions, pipe[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  StartedProgram started;
  const int spawned = posix_spawn(&started.process, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  started.output = pipe[0];
  if (spawned == 0) return started;
  ::close(pipe[0]);
  return std::nullopt;
}

/// Runs `program` with `arguments` to its end and gives the figures it printed, "name value" pairs;
/// throws when it could not start or failed, naming `what` it was to do.
inline std::map<std::string, double> startedProgramFigures(const std::string& program,
                                                           std::vector<std::string> arguments,
                                                           const std::string& what) {
  const std::optional<StartedProgram> started = startProgram(program, std::move(arguments));
  std::string output;
  std::array<char, 256> buffer{};
  for (ssize_t read = 0; started && (read = ::read(started->output, buffer.data(), buffer.size())) > 0;)
    output.append(buffer.data(), static_cast<std::size_t>(read));
  int status = 0;
  if (started) {
    ::close(started->output);
    ::waitpid(started->process, &status, 0);
  }
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the child " + program + " " + what);
  std::map<std::string, double> figures;
  std::istringstream words(output);
  std::string name;
  double value = 0;
  while (words >> name >> value)
    figures[name] = value;
  return figures;
}

} // namespace velmora::bench
