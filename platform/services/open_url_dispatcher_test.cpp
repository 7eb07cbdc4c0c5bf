/*
 * Checks the way of a file from an argument or a desktop event to the delegate's handler. The two
 * address functions are tested with tables, and then against each other, since what one encodes
 * the other has to decode to the same bytes. The dispatcher tests register handlers that record
 * what they are given, and look at what waits, what is answered and when `whenRead` is called. The
 * dispatcher calls its handler directly, so results can be checked right after each call.
 */
#include "platform/services/open_url_dispatcher.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

TEST(FileUrlForArgumentTest, ArgumentsBecomeFileAddresses) {
  struct Case {
    std::string argument;
    std::optional<std::string> url;
  };
  // Relative names are joined to /work/dm before cleaning: "../shared/./a.quorin" becomes
  // /work/dm/../shared/./a.quorin and then /work/shared/a.quorin. "#" and "?" have to be encoded
  // as %23 and %3F, or they would start a fragment or a query and cut the name short.
  const std::vector<Case> cases{
      {"/home/dm/Campaign.quorin", "file:///home/dm/Campaign.quorin"},
      {"My Campaign.quorin", "file:///work/dm/My%20Campaign.quorin"},
      {"../shared/./a.quorin", "file:///work/shared/a.quorin"},
      {"notes:v2.quorin", "file:///work/dm/notes:v2.quorin"},
      {"Drachen#1 ?.quorin", "file:///work/dm/Drachen%231%20%3F.quorin"},
      {"file:///tmp/Sp%C3%A4t.quorin", "file:///tmp/Sp%C3%A4t.quorin"},
      {"file:///tmp/../etc/x.quorin", "file:///etc/x.quorin"},
      {"https://example.com/a.quorin", std::nullopt},
      {"file://server/share/a.quorin", std::nullopt},
      {"file://localhost/tmp/a.quorin", "file:///tmp/a.quorin"},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileUrlForArgument(c.argument, "/work/dm"), c.url) << c.argument;
  }
}

TEST(LocalPathOfFileUrlTest, OnlyFileAddressesOfThisMachineNameAPath) {
  struct Case {
    std::string url;
    std::optional<std::filesystem::path> path;
  };
  // A bare "file:" has the right scheme but no path, so it gives none rather than an empty path.
  const std::vector<Case> cases{
      {"file:///home/dm/Campaign.quorin", "/home/dm/Campaign.quorin"},
      {"file:///work/dm/My%20Campaign.quorin", "/work/dm/My Campaign.quorin"},
      {"file:///tmp/Sp%C3%A4t.quorin", "/tmp/Sp\xC3\xA4t.quorin"},
      {"file:///work/dm/Drachen%231%20%3F.quorin", "/work/dm/Drachen#1 ?.quorin"},
      {"file://localhost/tmp/a.quorin", "/tmp/a.quorin"},
      {"file://server/share/a.quorin", std::nullopt},
      {"https://example.com/a.quorin", std::nullopt},
      {"file:", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(localPathOfFileUrl(c.url), c.path) << c.url;
}

TEST(LocalPathOfFileUrlTest, TurnsBackWhatAnArgumentBecame) {
  for (const std::string argument : {"/home/dm/a b.quorin", "/tmp/Drachen#1 ?.quorin", "/tmp/100%.quorin",
                                     // A name that is not UTF-8 (Latin-1 "Spät") is still the same file.
                                     "/tmp/Sp\xE4t.quorin", "/tmp/\xFF/../Gob\xFElins.quorin"}) {
    const std::optional<std::string> url = fileUrlForArgument(argument, "/");
    ASSERT_TRUE(url) << argument;
    // Compared with the normal form because the address is built from a cleaned path: the last
    // argument loses "\xFF/.." and names a file directly in /tmp.
    EXPECT_EQ(localPathOfFileUrl(*url), std::filesystem::path(argument).lexically_normal()) << argument;
    // And so is the address a second start hands over.
    const std::optional<std::string> handed = fileUrlForArgument(*url, "/");
    ASSERT_TRUE(handed) << *url;
    // Encoding must not pile up: "100%" becomes "100%25", is decoded to "100%" and encoded to
    // "100%25" again, not to "100%2525".
    EXPECT_EQ(localPathOfFileUrl(*handed), std::filesystem::path(argument).lexically_normal()) << *url;
  }
  // The single byte E4 is kept as %E4. Passing it through text would put the replacement character
  // in its place and name a different file.
  EXPECT_EQ(fileUrlForArgument("Sp\xE4t.quorin", "/work/dm"), "file:///work/dm/Sp%E4t.quorin");
}

// What a handler was given, without `whenRead`, which the test of reading collects itself.
struct Opened {
  std::string url;
  std::optional<bool> openInPlace;
};

// Each test has a dispatcher of its own rather than `shared()`, so no handler or waiting file
// carries over to the next.
class OpenUrlDispatcherTest : public ::testing::Test {
protected:
  // Makes a handler that logs each file and gives the same answer every time: true takes the file,
  // false turns it away.
  OpenUrlDispatcher::Handler recorder(bool answer) {
    return [this, answer](const std::string& url, const OpenUrlOptions& options) {
      opened_.push_back({url, options.openInPlace});
      return answer;
    };
  }

  OpenUrlDispatcher dispatcher_;
  std::vector<Opened> opened_;
};

TEST_F(OpenUrlDispatcherTest, FilesWaitForTheDelegateAndArriveInOrder) {
  foundation::LogCapture log;
  dispatcher_.openArguments({"/a.quorin", "https://example.com/x", "b.quorin"}, "/home/dm");
  // No value means that the file waits, which differs from false, a delegate's refusal. The empty
  // options leave `openInPlace` unset, and it has to arrive that way.
  EXPECT_EQ(dispatcher_.open("file:///c.quorin", {}), std::nullopt);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Not opened, not a file: https://example.com/x"});

  dispatcher_.setHandler(recorder(true));
  // Three and not four: the https argument was logged and skipped, and the files around it kept
  // their order.
  ASSERT_EQ(opened_.size(), 3u);
  EXPECT_EQ(opened_[0].url, "file:///a.quorin");
  EXPECT_EQ(opened_[1].url, "file:///home/dm/b.quorin");
  EXPECT_EQ(opened_[2].url, "file:///c.quorin");
  // `openArguments` asks for use in place on its own, while `open` passes on what its caller said.
  EXPECT_EQ(opened_[0].openInPlace, true);
  EXPECT_EQ(opened_[2].openInPlace, std::nullopt);

  // Registered: the delegate's answer comes straight back, and nothing is handed over twice.
  dispatcher_.setHandler(recorder(false));
  EXPECT_EQ(dispatcher_.open("file:///d.quorin", {false}), false);
  // Three from before plus this one. Had the waiting files been kept, the second registration
  // would have delivered them again.
  EXPECT_EQ(opened_.size(), 4u);
}

// Whoever handed a file over keeps it until it is told the file was read: a file the delegate
// does not take is told at once, one it takes (or that waits for it) only when the delegate says.
TEST_F(OpenUrlDispatcherTest, AFileIsToldReadOnlyWhenTheDelegateTurnsItAwayOrSaysSo) {
  int read = 0;
  const OpenUrlOptions options{true, [&read] { ++read; }};
  dispatcher_.open("file:///waiting.quorin", options);
  EXPECT_EQ(read, 0) << "waiting for the delegate";
  std::vector<std::function<void()>> taken;
  // Keeps the callbacks instead of calling them, like a delegate that takes a file now and reads
  // it later.
  dispatcher_.setHandler([&taken](const std::string&, const OpenUrlOptions& given) {
    taken.push_back(given.whenRead);
    return true;
  });
  dispatcher_.open("file:///taken.quorin", options);
  EXPECT_EQ(read, 0) << "taken, not read yet";
  // One from the file that waited, whose options were stored with it, and one from the file opened
  // after registration.
  ASSERT_EQ(taken.size(), 2u);
  for (const auto& tell : taken)
    tell();
  EXPECT_EQ(read, 2);
  dispatcher_.setHandler(recorder(false));
  dispatcher_.open("file:///refused.quorin", options);
  // No handler called this one: `open` itself does so when the answer is false.
  EXPECT_EQ(read, 3) << "turned away";
}

TEST_F(OpenUrlDispatcherTest, DesktopFileOpenEventsReachTheDelegate) {
  // On the heap so that it can be destroyed in the middle of the test while the application lives
  // on.
  auto dispatcher = std::make_unique<OpenUrlDispatcher>();
  std::vector<std::string> urls;
  dispatcher->setHandler([&](const std::string& url, const OpenUrlOptions&) {
    urls.push_back(url);
    return true;
  });
  dispatcher->receiveFileOpenEvents(*QCoreApplication::instance());
  dispatcher->receiveFileOpenEvents(*QCoreApplication::instance()); // a second call adds no second filter

  QFileOpenEvent event(QStringLiteral("/home/dm/Session 1.quorin"));
  // Delivered before the call returns, through the application's event filters first, so the
  // address can be checked at once.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
  EXPECT_EQ(urls, std::vector<std::string>{"file:///home/dm/Session%201.quorin"});

  dispatcher.reset(); // its filter goes with it
  QFileOpenEvent later(QStringLiteral("/home/dm/later.quorin"));
  QCoreApplication::sendEvent(QCoreApplication::instance(), &later);
  // The second event found no filter, so the count stays at one.
  EXPECT_EQ(urls.size(), 1u);
}

} // namespace
} // namespace platform::services
