/*
 * Tests a settings store against real files in a folder made for each file test, and in memory
 * where only conversions and scopes matter. What reached the disk is checked by opening a second
 * store on the same path, since the first would answer from its own memory. The fault and
 * recording disks are never handed to a store: while one exists it acts on stores opened before or
 * after it. Where a disk is declared before the store, it also covers the write that the store's
 * destructor may make. LogCapture counts what a step logs, so its scope is kept around that step.
 */
#include "platform/foundation/user_defaults.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/log.h"
#include "platform/foundation/testing/fault_settings_disk.h"
#include "platform/foundation/testing/recording_settings_disk.h"

namespace platform::foundation {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::FaultSettingsDisk;
using testing::RecordingSettingsDisk;

class UserDefaultsFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time, in one process or
    // several, out of each other's folders.
    folder_ = fs::temp_directory_path() / ("velmora-defaults-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "preferences.json";
  }
  void TearDown() override {
    // Emptying a folder needs the owner's write and search permission, so these are given back
    // before the removal.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  // The stream is a temporary that closes at the end of the statement, so the content is in the
  // file before the caller opens a store on it.
  void write(const std::string& content) { std::ofstream(file_, std::ios::binary) << content; }
  // The iterator's order is unspecified: compare the result with a list only when at most one
  // entry is expected, and otherwise compare its size.
  std::vector<fs::path> folderEntries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder_))
      entries.push_back(entry.path().filename());
    return entries;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(UserDefaultsFileTest, ValuesRoundTripThroughTheFile) {
  // The ratio is the double nearest to 0.1 + 0.2 as computed and needs 17 significant digits;
  // written with fewer it would come back as 0.3. The null stands inside an object, where it is
  // kept, while a null set directly on a key removes the key.
  const std::vector<std::pair<std::string, Json>> values = {
      {"isAdmin", true},
      {"count", 42},
      {"ratio", 0.30000000000000004},
      {"name", "\u00c9lan"},
      {"list", Json::array({1, "two", 3.5})},
      {"nested", Json{{"a", Json::array()}, {"b", nullptr}}},
  };
  {
    // The inner scope ends this store before the folder is listed and the file reread, so its
    // destructor has already run by then.
    auto defaults = UserDefaults::atFile(file_);
    for (const auto& [key, value] : values)
      defaults->set(key, value);
    defaults->set(DefaultsKey<std::string>{"typed"}, std::string("text"));
    EXPECT_TRUE(defaults->synchronize());
  }
  EXPECT_EQ(folderEntries(), std::vector<fs::path>{"preferences.json"}); // no temporary file left

  auto reread = UserDefaults::atFile(file_);
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    EXPECT_EQ(reread->object(key), value);
  }
  EXPECT_EQ(reread->get(DefaultsKey<std::string>{"typed"}), "text");
  EXPECT_EQ(reread->get(DefaultsKey<bool>{"typed"}), std::nullopt); // wrong type reads as none
}

TEST_F(UserDefaultsFileTest, DestructorWritesUnsavedChanges) {
  // The temporary store ends with this statement and nobody calls synchronize, so 7 can reach the
  // file only through the destructor.
  UserDefaults::atFile(file_)->set("volume", 7);
  EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("volume"), 7);

  auto defaults = UserDefaults::atFile(file_);
  defaults->removeObject("volume");
  // A removal has to count as an unsaved change too; otherwise the file would still hold 7.
  defaults.reset();
  EXPECT_EQ(UserDefaults::atFile(file_)->object("volume"), std::nullopt);
}

TEST_F(UserDefaultsFileTest, FailedWriteKeepsTheValuesAndCanBeRetried) {
  // The folder's place is taken by a plain file: this fails even for the superuser.
  const fs::path blocked = folder_ / "blocked";
  std::ofstream(blocked) << "not a folder";
  auto defaults = UserDefaults::atFile(blocked / "preferences.json");
  defaults->set("kept", "value");
  {
    LogCapture capture;
    EXPECT_FALSE(defaults->synchronize());
    EXPECT_EQ(capture.lines().size(), 1u);
  }
  EXPECT_EQ(defaults->stringForKey("kept"), "value");

  fs::remove(blocked);
  fs::create_directory(blocked);
  // Nothing was set since the failure, so this succeeds in writing only if the failed attempt left
  // the change marked as unsaved.
  EXPECT_TRUE(defaults->synchronize());
  EXPECT_EQ(UserDefaults::atFile(blocked / "preferences.json")->stringForKey("kept"), "value");
}

// The state of a thread of this process as the system tells it: 'S' while it sleeps.
char threadState(pid_t thread) {
  // The line has the form "4711 (name) S 1 ...". The name may itself hold spaces and parentheses,
  // so the search runs from the end: in "4711 (a) b) S 1" the last ')' is followed by a space and
  // then the state, two places on. A thread that is gone has no such file, the line stays empty
  // and the answer is '?'.
  std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
  const std::string line{std::istreambuf_iterator<char>(stat), {}};
  const std::size_t name = line.rfind(')');
  return name == std::string::npos || name + 2 >= line.size() ? '?' : line[name + 2];
}

// A write in the background leaves its caller free while the disk holds it; whatever writes next (a
// second one in the background, a synchronize, the store's end) lands after it, so that the file
// ends with the newest values and never with older ones over them.
TEST_F(UserDefaultsFileTest, AWriteInTheBackgroundLeavesTheCallerFreeAndWhatWritesNextLandsAfterIt) {
  enum class Next { background, synchronize, end };
  struct Case {
    const char* name;
    Next next;
  };
  for (const Case& c : {Case{"another in the background", Next::background},
                        Case{"a synchronize", Next::synchronize}, Case{"the store's end", Next::end}}) {
    SCOPED_TRACE(c.name);
    // Without this the file of the case before would still be there, and the check that the held
    // write has not produced it would fail.
    fs::remove(file_);
    RecordingSettingsDisk disk;
    auto defaults = UserDefaults::atFile(file_);
    defaults->set("count", 1);
    // The hold is armed before the write starts, and the test goes on only once the write has
    // reached it. From there the first write is surely under way with count 1, and count 2 is set
    // behind it.
    disk.holdNextFlush();
    defaults->synchronizeInBackground();
    disk.waitUntilHeld();
    EXPECT_FALSE(fs::exists(file_));
    defaults->set("count", 2);

    // Stays 0 until the thread has stored its kernel id, so the loop below does not ask for the
    // state of a thread that has not started. The id must come from gettid, as /proc lists threads
    // by it and not by std::thread::id.
    std::atomic<pid_t> writer = 0;
    std::atomic<bool> done = false;
    std::thread next([&] {
      writer = ::gettid();
      if (c.next == Next::background) defaults->synchronizeInBackground();
      if (c.next == Next::synchronize) EXPECT_TRUE(defaults->synchronize());
      // Ending the store on the other thread is possible because this one leaves the pointer alone
      // until after the join.
      if (c.next == Next::end) defaults.reset();
      done = true;
    });
    // Done, or asleep waiting for the held write: one that did not wait would be done by now.
    while (!done && (writer == 0 || threadState(writer) != 'S'))
      std::this_thread::yield();
    disk.letGo();
    next.join();
    // Empty after the store's end. For a second background write this call waits until it has
    // landed; in both remaining cases nothing is left unsaved, so it adds no third flush.
    if (defaults) EXPECT_TRUE(defaults->synchronize());

    const std::vector<RecordingSettingsDisk::Flush> flushes = disk.flushes();
    ASSERT_EQ(flushes.size(), 2u);
    // The first write must have run on a thread other than the caller's, which stayed free to set
    // count to 2.
    EXPECT_NE(flushes.front().thread, std::this_thread::get_id());
    EXPECT_EQ(Json::parse(flushes.front().bytes)["count"], 1);
    EXPECT_EQ(Json::parse(flushes.back().bytes)["count"], 2);
    EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("count"), 2);
  }
}

TEST_F(UserDefaultsFileTest, AFailedWriteInTheBackgroundLeavesTheValuesToWriteAgain) {
  FaultSettingsDisk disk;
  auto defaults = UserDefaults::atFile(file_);
  defaults->set("volume", 2);
  disk.failSyncs(true);
  {
    LogCapture capture;
    defaults->synchronizeInBackground();
    EXPECT_FALSE(defaults->synchronize()); // waits for the failed write, then tries again
    // One line for the background attempt and one for the retry inside synchronize.
    EXPECT_EQ(capture.lines().size(), 2u);
  }
  EXPECT_FALSE(fs::exists(file_));
  disk.reset();
  EXPECT_TRUE(defaults->synchronize());
  EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("volume"), 2);
}

// The disk refuses the temporary file as a read-only folder would: permission bits alone would not
// stop the superuser, whom CI runs as.
TEST_F(UserDefaultsFileTest, ReadOnlyFolderRefusesTheWrite) {
  FaultSettingsDisk disk;
  auto defaults = UserDefaults::atFile(file_);
  defaults->set("kept", true);
  disk.setReadOnly(true);
  {
    LogCapture capture;
    EXPECT_FALSE(defaults->synchronize());
  }
  EXPECT_TRUE(defaults->boolForKey("kept"));
  EXPECT_FALSE(fs::exists(file_));
  disk.setReadOnly(false);
  EXPECT_TRUE(defaults->synchronize());
}

// Each launch sets the same fixed values again; only a change, of value or of type, is written.
TEST_F(UserDefaultsFileTest, OnlyAChangedValueIsWrittenAgain) {
  auto defaults = UserDefaults::atFile(file_);
  defaults->set("flag", false);
  defaults->set("count", 2);
  // The values must be in the file before the disk turns read-only, as the checks that follow take
  // a successful synchronize as proof that no write was tried.
  ASSERT_TRUE(defaults->synchronize());
  FaultSettingsDisk disk;
  disk.setReadOnly(true); // any write from here on fails
  defaults->set("flag", false);
  defaults->set("count", 2);
  EXPECT_TRUE(defaults->synchronize());
  // Read back from the file, the same values are not written either.
  auto reloaded = UserDefaults::atFile(file_);
  reloaded->set("flag", false);
  reloaded->set("count", 2);
  EXPECT_TRUE(reloaded->synchronize());

  struct Case {
    const char* key;
    Json value;
  };
  // The cases build on each other: count goes from 2 to 2.0 and later to 3. Json finds 2 and 2.0
  // equal, so a store that compared by value alone would miss the first change. The comparison
  // with the reread value would not notice that either; the refused synchronize does.
  for (const Case& change : {Case{"count", 2.0}, Case{"flag", true}, Case{"count", 3}}) {
    SCOPED_TRACE(change.key);
    defaults->set(change.key, change.value);
    {
      LogCapture capture;
      EXPECT_FALSE(defaults->synchronize()); // it tried to write
    }
    disk.setReadOnly(false);
    // Saves the change, so that the next case starts with nothing unsaved and its failure can come
    // only from its own set.
    ASSERT_TRUE(defaults->synchronize());
    EXPECT_EQ(UserDefaults::atFile(file_)->object(change.key), change.value);
    disk.setReadOnly(true);
  }
}

TEST_F(UserDefaultsFileTest, AFailedWriteOrFlushKeepsTheOldFileAndLeavesNoTemporaryFile) {
  struct Case {
    const char* fault;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*inject)(FaultSettingsDisk&);
  };
  const Case cases[] = {
      {"first write", [](FaultSettingsDisk& disk) { disk.failWrite(1, false); }},
      {"every write", [](FaultSettingsDisk& disk) { disk.failWrite(1, true); }},
      {"flush", [](FaultSettingsDisk& disk) { disk.failSyncs(true); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.fault);
    FaultSettingsDisk disk;
    write(R"({"volume": 1})");
    auto defaults = UserDefaults::atFile(file_);
    defaults->set("volume", 2);
    // The fault comes after the old file is written and loaded, so it strikes only the store's own
    // write of 2 over 1.
    testCase.inject(disk);
    {
      LogCapture capture;
      EXPECT_FALSE(defaults->synchronize());
      EXPECT_EQ(capture.lines().size(), 1u);
    }
    // A second store sees the file's old 1, while the first still answers 2 from memory and can
    // write it once the disk works again.
    EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("volume"), 1);
    EXPECT_EQ(folderEntries(), std::vector<fs::path>{"preferences.json"});
    EXPECT_EQ(defaults->integerForKey("volume"), 2);

    disk.reset();
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("volume"), 2);
  }
}

// The machine stops just after the new file took the old one's name: only what was flushed before
// the rename survives, so the new file must have been flushed whole.
TEST_F(UserDefaultsFileTest, ACrashJustAfterTheRenameLeavesTheNewValuesWhole) {
  FaultSettingsDisk disk;
  write(R"({"volume": 1})");
  auto defaults = UserDefaults::atFile(file_);
  defaults->set("volume", 2);
  defaults->set("name", "Élan");
  disk.crashAfterRename(true);
  {
    LogCapture capture;
    EXPECT_FALSE(defaults->synchronize()) << "the writer never sees the rename return";
  }

  // Opened after the first capture has ended, so the failure's own log lines do not count here: a
  // line now would mean that the new file could not be read cleanly.
  LogCapture capture;
  auto afterRestart = UserDefaults::atFile(file_);
  EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  EXPECT_EQ(afterRestart->integerForKey("volume"), 2);
  EXPECT_EQ(afterRestart->stringForKey("name"), "Élan");
  // The first store's synchronize failed, so it still holds unsaved values and will try to write
  // them when it ends, before the disk does. The reset lifts the simulated crash for that last
  // write.
  disk.reset();
}

// The machine stops with the new file written but not yet named: the old file is still whole and
// is what the next start reads.
TEST_F(UserDefaultsFileTest, ACrashJustBeforeTheRenameLeavesTheOldValuesWhole) {
  FaultSettingsDisk disk;
  write(R"({"volume": 1, "name": "Old"})");
  auto defaults = UserDefaults::atFile(file_);
  defaults->set("volume", 2);
  defaults->set("name", "Élan");
  disk.crashBeforeRename(true);
  {
    LogCapture capture;
    EXPECT_FALSE(defaults->synchronize());
  }

  LogCapture capture;
  auto afterRestart = UserDefaults::atFile(file_);
  EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
  EXPECT_EQ(afterRestart->integerForKey("volume"), 1);
  EXPECT_EQ(afterRestart->stringForKey("name"), "Old");
  // Must stay after the checks: the first store still holds volume 2 as unsaved and may write it
  // over the old file when it ends.
  disk.reset();
}

TEST_F(UserDefaultsFileTest, UnreadableFileStartsEmptyWithOneLogLine) {
  // Broken syntax, valid JSON that is not an object, nothing at all, and an object with text after
  // it. The last is refused whole: its "a" must not be read as 1.
  const std::vector<std::string> contents = {"{not json", "[1, 2]", "\"text\"", "", "{\"a\": 1} trailing"};
  for (const auto& content : contents) {
    SCOPED_TRACE(content);
    write(content);
    LogCapture capture;
    auto defaults = UserDefaults::atFile(file_);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(defaults->object("a"), std::nullopt);
    defaults->set("a", 2);
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(UserDefaults::atFile(file_)->integerForKey("a"), 2);
  }
}

// A file that cannot be read or holds no settings is kept aside under its date before a new one is
// written, the user is told once, and every launch after that starts normally.
TEST_F(UserDefaultsFileTest, AnUnreadableFileIsKeptAsideAndReportedOnce) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  // The link to /proc/self/mem opens but fails when read, which tests a failure after opening,
  // even for the superuser.
  const std::vector<Case> cases = {
      {"damaged", [](const fs::path& path) { std::ofstream(path) << "{\"isAdmin\": tr"; }},
      {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
      {"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"failing to read", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }},
      {"too large", [](const fs::path& path) { std::ofstream(path) << std::string(5 * 1024 * 1024, ' '); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case can leave a folder or a FIFO under the kept name, so the whole folder is made anew.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make(file_);
    auto defaults = UserDefaults::atFile(file_);
    const std::optional<fs::path> kept = defaults->takeKeptAsideFile();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent_path(), folder_);
    // The old stem, a space and then the date, whose year begins with 2.
    EXPECT_TRUE(kept->filename().string().starts_with("preferences 2")) << *kept;
    EXPECT_EQ(kept->extension(), ".json");
    // symlink_status looks at the entry itself and does not follow it, so the link of the "failing
    // to read" case is judged by whether it was moved, not by its target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(*kept)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file_)));
    EXPECT_EQ(defaults->takeKeptAsideFile(), std::nullopt); // told once

    defaults->set("isAdmin", true);
    ASSERT_TRUE(defaults->synchronize());
    auto next = UserDefaults::atFile(file_);
    EXPECT_TRUE(next->boolForKey("isAdmin"));
    EXPECT_EQ(next->takeKeptAsideFile(), std::nullopt);
  }
}

TEST_F(UserDefaultsFileTest, TwoResetsInOneSecondKeepBothFiles) {
  // Both resets normally fall within one second and so get the same date; the second must choose
  // another name, or it would replace the first file. Neither store sets a value, so no new
  // preferences.json is written and the folder holds exactly the two kept files.
  write("garbage");
  ASSERT_TRUE(UserDefaults::atFile(file_)->takeKeptAsideFile());
  write("more garbage");
  const auto second = UserDefaults::atFile(file_)->takeKeptAsideFile();
  ASSERT_TRUE(second);
  EXPECT_EQ(folderEntries().size(), 2u);
  std::ifstream stream(*second);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "more garbage");
}

TEST_F(UserDefaultsFileTest, MissingFileStartsEmptyQuietly) {
  LogCapture capture;
  auto defaults = UserDefaults::atFile(file_);
  EXPECT_EQ(defaults->object("anything"), std::nullopt);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_TRUE(defaults->synchronize()); // nothing changed, nothing to write
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(UserDefaultsFileTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
  auto defaults = UserDefaults::atFile(file_);
  // The bytes FF and FE occur nowhere in UTF-8. Keys are treated like values, so after a reload
  // the entry is found under the replaced key.
  defaults->set("bad\xFF", "text\xFE");
  EXPECT_TRUE(defaults->synchronize());
  EXPECT_EQ(UserDefaults::atFile(file_)->stringForKey("bad\ufffd"), "text\ufffd");
}

TEST(UserDefaults, TypedReadsConvertLikeThePlatform) {
  struct Case {
    Json value;
    bool asBool;
    std::int64_t asInteger;
    double asDouble;
    std::optional<std::string> asString;
  };
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // Numbers are cut toward zero (-2.9 gives -2) and held at the largest integer when too big. The
  // number 0.5 is true because it is not zero, while the text "0.5" is false because its integer
  // value is 0. Lists and objects have no text form, so they read as none and not as "".
  const std::vector<Case> cases = {
      {true, true, 1, 1.0, "1"},
      {false, false, 0, 0.0, "0"},
      {0, false, 0, 0.0, "0"},
      {7, true, 7, 7.0, "7"},
      {-2.9, true, -2, -2.9, "-2.9"},
      {0.5, true, 0, 0.5, "0.5"},
      {1e300, true, kMax, 1e300, "1e+300"},
      {18446744073709551615ULL, true, kMax, 18446744073709551615.0, "18446744073709551615"},
      {"YES", true, 0, 0.0, "YES"},
      {"yes", true, 0, 0.0, "yes"},
      {"true", true, 0, 0.0, "true"},
      {"1", true, 1, 1.0, "1"},
      {"NO", false, 0, 0.0, "NO"},
      {"0", false, 0, 0.0, "0"},
      {" 42 ", true, 42, 42.0, " 42 "},
      {"3.7", true, 3, 3.7, "3.7"},
      {"0.5", false, 0, 0.5, "0.5"}, // the text's integer value decides
      {"-1", true, -1, -1.0, "-1"},
      {"abc", false, 0, 0.0, "abc"},
      {"", false, 0, 0.0, ""},
      {Json::array({1}), false, 0, 0.0, std::nullopt},
      {Json::object(), false, 0, 0.0, std::nullopt},
  };
  auto defaults = UserDefaults::inMemory();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    defaults->set("key", c.value);
    EXPECT_EQ(defaults->boolForKey("key"), c.asBool);
    EXPECT_EQ(defaults->integerForKey("key"), c.asInteger);
    EXPECT_EQ(defaults->doubleForKey("key"), c.asDouble);
    EXPECT_EQ(defaults->stringForKey("key"), c.asString);
  }
  // Bool and number reads cannot tell a missing key from a stored false or 0; the string read can,
  // by returning none.
  EXPECT_FALSE(defaults->boolForKey("missing"));
  EXPECT_EQ(defaults->integerForKey("missing"), 0);
  EXPECT_EQ(defaults->doubleForKey("missing"), 0.0);
  EXPECT_EQ(defaults->stringForKey("missing"), std::nullopt);
}

// Doubles that no whole number holds read as the nearest one, and NaN as 0, never through an
// overflowing conversion.
TEST(UserDefaults, IntegerReadsOfNonFiniteDoublesAreDefined) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const double infinity = std::numeric_limits<double>::infinity();
  // The last value is 2^63, one past kMax. kMax itself has no exact double and rounds up to 2^63,
  // so a test for "greater than kMax" made in doubles would let it through to a conversion that
  // C++ leaves undefined.
  const std::vector<std::pair<double, std::int64_t>> cases{
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-std::numeric_limits<double>::quiet_NaN(), 0},
      {infinity, kMax},
      {-infinity, kMin},
      {-1e300, kMin},
      {9223372036854775808.0, kMax},
  };
  auto defaults = UserDefaults::inMemory();
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    defaults->set("key", value);
    EXPECT_EQ(defaults->integerForKey("key"), expected);
  }
}

TEST(UserDefaults, SettingNullRemovesTheKey) {
  auto defaults = UserDefaults::inMemory();
  defaults->set("key", 1);
  defaults->set("key", nullptr);
  EXPECT_EQ(defaults->object("key"), std::nullopt);
  EXPECT_TRUE(defaults->synchronize());
}

TEST(UserDefaults, ScopesReplaceAndRestoreTheStandardStore) {
  auto outer = UserDefaults::inMemory();
  ScopedUserDefaults outerScope(outer);
  EXPECT_EQ(&UserDefaults::standard(), outer.get());
  {
    // Given no store, the scope brings its own, so "inner" lands there and must not appear in the
    // outer one.
    ScopedUserDefaults innerScope;
    EXPECT_EQ(&UserDefaults::standard(), &innerScope.defaults());
    UserDefaults::standard().set("inner", true);
  }
  EXPECT_EQ(&UserDefaults::standard(), outer.get());
  EXPECT_EQ(outer->object("inner"), std::nullopt);

  auto replacement = UserDefaults::inMemory();
  UserDefaults::replaceStandard(replacement);
  EXPECT_EQ(&UserDefaults::standard(), replacement.get());
  // replaceStandard undoes nothing by itself, so the outer store is put back by hand before the
  // outer scope ends.
  UserDefaults::replaceStandard(outer);
}

TEST(UserDefaults, StandardStoreIsCreatedOnceInTheDataFolder) {
  const fs::path folder = fs::temp_directory_path() / ("velmora-standard-" + std::to_string(::getpid()));
  const char* saved = std::getenv("VELMORA_DATA_DIR");
  // The text is copied because the setenv below may invalidate what getenv returned. None and
  // empty are kept apart, so that a variable that was unset is unset again.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("VELMORA_DATA_DIR", folder.c_str(), 1);

  // Eight threads race for the first call, after the environment is set, since changing it while
  // other threads read it is a data race. Each writes its own slot of a vector that no longer
  // grows, so the slots need no lock, and they are read after the joins.
  std::vector<UserDefaults*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    threads.emplace_back([&seen, index] { seen[index] = &UserDefaults::standard(); });
  }
  for (auto& thread : threads)
    thread.join();
  for (UserDefaults* defaults : seen)
    EXPECT_EQ(defaults, seen.front());

  UserDefaults::standard().set("stored", 3);
  EXPECT_TRUE(UserDefaults::standard().synchronize());
  EXPECT_EQ(UserDefaults::atFile(folder / "preferences.json")->integerForKey("stored"), 3);
  // The standard store outlives this test, so its value is removed and that change saved before
  // the folder goes.
  UserDefaults::standard().removeObject("stored");
  EXPECT_TRUE(UserDefaults::standard().synchronize());

  if (previous) {
    ::setenv("VELMORA_DATA_DIR", previous->c_str(), 1);
  } else {
    ::unsetenv("VELMORA_DATA_DIR");
  }
  fs::remove_all(folder);
}

} // namespace
} // namespace platform::foundation
