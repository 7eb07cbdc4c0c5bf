/*
 * Builds PDF documents from plain coloured pictures, reads them back with Qt's PDF reader and
 * compares page sizes with image sizes. The builders that take a completion answer through the
 * main queue, so their tests start a build, check that nothing has arrived yet, and then run the
 * queue by hand. Received collects the answer and counts the calls. The saving tests use a fixture
 * that redirects the documents folder through an environment variable and puts the old value back
 * afterwards.
 */
#include "framework/utility/quorin.h"

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfDocument>

namespace quorin {
namespace {

using platform::foundation::Data;
using platform::foundation::LogCapture;
using platform::graphics::Image;

// Runs the main queue until `done()` holds or nothing is left to run; gives `done()`.
template <typename Predicate>
bool runMainQueueUntil(Predicate done) {
  // The cap ends the loop when done() never holds. A lost completion then fails the test instead
  // of hanging it, and a predicate that is always false can be used to keep the queue running for
  // a while.
  constexpr int kMostTurns = 1000;
  for (int turn = 0; turn < kMostTurns && !done(); ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return done();
}

Image solidPicture(int width, int height, Qt::GlobalColor color) {
  QImage pixels(width, height, QImage::Format_ARGB32);
  pixels.fill(color);
  return Image(pixels);
}

// Each page's size in points, as Qt's PDF reader sees the document.
std::vector<QSizeF> pageSizes(QPdfDocument& document) {
  std::vector<QSizeF> sizes;
  // A document that did not load gives no sizes, which expectPagesMatch then reports as a wrong
  // page count.
  if (document.status() != QPdfDocument::Status::Ready) return sizes;
  for (int page = 0; page < document.pageCount(); ++page)
    sizes.push_back(document.pagePointSize(page));
  return sizes;
}

std::vector<QSizeF> pageSizes(const Data& pdf) {
  QByteArray bytes(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size()));
  // The document reads from this buffer without owning it, and the buffer reads from bytes.
  // Declaring them in this order destroys the document first.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  return pageSizes(document);
}

// The fatal count check guards the indexing below, but it leaves only this function; the calling
// test carries on. Sizes may differ by half a point, which allows for rounding on the way through
// the PDF.
void expectPagesMatch(const std::vector<QSizeF>& sizes, const std::vector<Image>& images) {
  ASSERT_EQ(sizes.size(), images.size());
  for (std::size_t page = 0; page < images.size(); ++page) {
    EXPECT_NEAR(sizes[page].width(), images[page].size().width, 0.5) << page;
    EXPECT_NEAR(sizes[page].height(), images[page].size().height, 0.5) << page;
  }
}

// Collects what a builder hands to its completion and how often it was called.
struct Received {
  int calls = 0;
  std::optional<Data> data;
  std::function<void(std::optional<Data>)> completion() {
    // The closure keeps a bare pointer to this object, so a Received must stay alive and in place
    // until the queue has delivered the answer.
    return [this](std::optional<Data> received) {
      ++calls;
      data = std::move(received);
    };
  }
};

const std::vector<Image>& threeSizes() {
  // Three different sizes, so that pages in the wrong order cannot pass as a match.
  static const std::vector<Image> images{solidPicture(300, 200, Qt::red), solidPicture(100, 400, Qt::green),
                                         solidPicture(612, 792, Qt::blue)};
  return images;
}

TEST(QuorinPdfTest, DirectBuildGivesOnePagePerImageInOrder) {
  const auto pdf = Quorin::actions().createPDFFrom(threeSizes());
  ASSERT_TRUE(pdf);
  expectPagesMatch(pageSizes(*pdf), threeSizes());
  // An empty list gives no data at all, not a document without pages.
  EXPECT_FALSE(Quorin::actions().createPDFFrom(std::vector<Image>{}));
}

TEST(QuorinPdfTest, DirectBuildWithCompletionAnswersInALaterTurn) {
  Received received;
  Quorin::actions().createPDFFrom(threeSizes(), received.completion());
  // The queue has not been run yet, so a call counted here would mean the completion ran inside
  // createPDFFrom itself.
  EXPECT_EQ(received.calls, 0);
  ASSERT_TRUE(runMainQueueUntil([&] { return received.calls > 0; }));
  // Keeps the queue running after the answer, so that a second call would be counted by the next
  // check.
  runMainQueueUntil([] { return false; });
  EXPECT_EQ(received.calls, 1);
  ASSERT_TRUE(received.data);
  expectPagesMatch(pageSizes(*received.data), threeSizes());
}

TEST(QuorinPdfTest, IncrementalBuildLogsEachStepAndHandsOverTheWholeDocument) {
  struct Case {
    std::vector<Image> images;
    std::vector<std::string> lines;
  };
  // The starting line gives the full count, and each later line the pages left after one is
  // dropped. With three images that is 3, 2, 1; dropping the last page queues the finish without
  // logging, so a single image logs only its start.
  const std::vector<Case> cases{
      {{solidPicture(50, 60, Qt::red)}, {"starting document (1)"}},
      {threeSizes(), {"starting document (3)", "continuing document (2)", "continuing document (1)"}},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    Received received;
    Quorin::actions().createNewPDFFrom(c.images, received.completion());
    EXPECT_EQ(received.calls, 0);
    ASSERT_TRUE(runMainQueueUntil([&] { return received.calls > 0; }));
    runMainQueueUntil([] { return false; });
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(capture.lines(), c.lines);
    ASSERT_TRUE(received.data);
    expectPagesMatch(pageSizes(*received.data), c.images);
  }
}

TEST(QuorinPdfTest, IncrementalBuildEndsWithNothingForNoImagesOrAPageWithoutSize) {
  // The three ways to end without data: an empty list, which is answered without starting a
  // document; a first page that fails on the caller's thread; and a second page that fails after
  // the first was already drawn, which discards the whole document.
  const std::vector<std::vector<Image>> cases{
      {},
      {Image()},
      {solidPicture(20, 20, Qt::red), Image(), solidPicture(20, 20, Qt::blue)},
  };
  for (const auto& images : cases) {
    LogCapture capture;
    Received received;
    Quorin::actions().createNewPDFFrom(images, received.completion());
    EXPECT_EQ(received.calls, 0);
    ASSERT_TRUE(runMainQueueUntil([&] { return received.calls > 0; })) << images.size();
    runMainQueueUntil([] { return false; });
    EXPECT_EQ(received.calls, 1);
    EXPECT_FALSE(received.data) << images.size();
  }
}

// Points the documents folder at a fresh temporary folder for one test.
class SavePdfTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The value is copied into a string because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv("VELMORA_DATA_DIR")) previous_ = old;
    // The seed and the fixture's address make a clash with another run's folder unlikely, and
    // anything left under the same name is removed before use.
    folder_ = std::filesystem::temp_directory_path() /
              ("quorin-pdf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(folder_);
    setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      setenv("VELMORA_DATA_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("VELMORA_DATA_DIR");
    }
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path documents() const { return platform::foundation::documentsDirectory(); }

  std::filesystem::path folder_;
  // Empty when the variable was not set before the test; TearDown then removes the variable
  // instead of setting it to an empty text.
  std::optional<std::string> previous_;
};

TEST_F(SavePdfTest, WritesNameDotPdfAndReplacesItOnTheNextSave) {
  const auto pdf = Quorin::actions().createPDFFrom(threeSizes());
  ASSERT_TRUE(pdf);
  const auto [saved, url] = Quorin::actions().savePDF(*pdf, "Map notes");
  EXPECT_TRUE(saved);
  ASSERT_TRUE(url);
  EXPECT_EQ(*url, documents() / "Map notes.pdf");

  QPdfDocument document;
  // Loads from the path this time, so the check covers what reached the disk and not the bytes in
  // memory.
  document.load(QString::fromStdString(url->string()));
  expectPagesMatch(pageSizes(document), threeSizes());
  // Lets go of the file before the second save replaces it.
  document.close();

  const auto onePage = Quorin::actions().createPDFFrom({solidPicture(10, 20, Qt::red)});
  ASSERT_TRUE(onePage);
  const auto [savedAgain, sameUrl] = Quorin::actions().savePDF(*onePage, "Map notes");
  EXPECT_TRUE(savedAgain);
  EXPECT_EQ(sameUrl, url);
  QPdfDocument replaced;
  replaced.load(QString::fromStdString(url->string()));
  // One page instead of three shows that the old content was replaced, although the path stayed
  // the same.
  EXPECT_EQ(replaced.pageCount(), 1);
}

TEST_F(SavePdfTest, NamesThatWouldLeaveTheDocumentsFolderStayInIt) {
  const Data data{'%', 'P', 'D', 'F'};
  struct Case {
    std::string name;
    std::string fileName; // empty: a generated name
  };
  // Separators are dropped and the rest is kept: "../escape" becomes "..escape.pdf" and "a/b\c"
  // becomes "abc.pdf". Names with nothing usable left, such as ".." or "/", get a generated one
  // that starts with "Document ".
  const std::vector<Case> cases{
      {"../escape", "..escape.pdf"}, {"a/b\\c", "abc.pdf"}, {"..", ""}, {"", ""}, {"/", ""},
  };
  for (const Case& c : cases) {
    const auto [saved, url] = Quorin::actions().savePDF(data, c.name);
    EXPECT_TRUE(saved) << c.name;
    ASSERT_TRUE(url) << c.name;
    EXPECT_EQ(url->parent_path(), documents()) << c.name;
    EXPECT_EQ(url->extension(), ".pdf") << c.name;
    if (!c.fileName.empty()) {
      EXPECT_EQ(url->filename(), c.fileName);
    } else {
      EXPECT_TRUE(url->filename().string().starts_with("Document ")) << url->string();
    }
    EXPECT_TRUE(std::filesystem::exists(*url));
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.pdf"));
}

TEST_F(SavePdfTest, AFailedWriteGivesFalseAndLogsTheReason) {
  // A directory in the way of the file makes the write fail.
  std::filesystem::create_directories(documents() / "Blocked.pdf");
  LogCapture capture;
  const auto [saved, url] = Quorin::actions().savePDF(Data{1, 2, 3}, "Blocked");
  EXPECT_FALSE(saved);
  EXPECT_FALSE(url);
  // Fatal, because front() on an empty list is undefined.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_FALSE(capture.lines().front().empty());
}

} // namespace
} // namespace quorin
