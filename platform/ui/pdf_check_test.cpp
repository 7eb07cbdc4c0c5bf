#include "platform/ui/pdf_check.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/graphics/pdf_writer.h"
#include "platform/services/main_queue.h"
#include "platform/ui/testing/hostile_pdf.h"
#include "platform/ui/testing/outside_work.h"

namespace platform::ui {
namespace {

class PdfCheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("velmora-pdf-check-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
  static std::string soundDocument() {
    QImage page(120, 160, QImage::Format_RGB32);
    page.fill(Qt::red);
    const auto bytes = graphics::pdfFromImages({graphics::Image(page), graphics::Image(page)});
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  services::VirtualClock clock;
  std::filesystem::path folder;
};

TEST_F(PdfCheckTest, TellsWhetherADocumentCanBeShownAndWhyNot) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::string> refusal;
  } cases[] = {
      {"sound.pdf", soundDocument(), std::nullopt},
      {"letter.pdf", "Dear Dungeon Master,\n", "it is not a PDF"},
      {"cut.pdf", soundDocument().substr(0, 90), "it is not a PDF"},
      {"empty.pdf", "", "it is not a PDF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::optional<std::string>> told;
    PdfCheck check(write(c.name, c.bytes), [&](std::optional<std::string> refusal) { told = refusal; });
    ASSERT_TRUE(input::waitForOutsideWork([&] { return told.has_value(); }));
    EXPECT_EQ(*told, c.refusal);
    EXPECT_FALSE(check.isRunning());
  }
  std::optional<std::optional<std::string>> told;
  PdfCheck missing(folder / "gone.pdf", [&](std::optional<std::string> refusal) { told = refusal; });
  ASSERT_TRUE(input::waitForOutsideWork([&] { return told.has_value(); }));
  EXPECT_EQ(*told, "the file is missing");
}

// The page tree that names itself keeps the reader busy for ever: the budget ends the wait, and
// the reader is stopped rather than left spinning.
TEST_F(PdfCheckTest, ADocumentThatIsNotReadWithinTheBudgetIsRefused) {
  std::optional<std::optional<std::string>> told;
  PdfCheck check(
      write("loop.pdf", testing::selfNamingPageTree()),
      [&](std::optional<std::string> refusal) { told = refusal; }, 3);
  clock.advance(2.9);
  EXPECT_FALSE(told.has_value());
  EXPECT_TRUE(check.isRunning());
  clock.advance(0.2);
  ASSERT_TRUE(input::waitForOutsideWork([&] { return told.has_value(); }));
  EXPECT_EQ(*told, "reading it takes longer than 3 seconds");
  EXPECT_EQ(PdfCheck::refusalText("loop.pdf", **told),
            "\"loop.pdf\" could not be opened: reading it takes longer than 3 seconds.");
}

TEST_F(PdfCheckTest, ACancelledCheckTellsNothing) {
  bool told = false;
  {
    PdfCheck check(write("loop.pdf", testing::selfNamingPageTree()),
                   [&](std::optional<std::string>) { told = true; });
    check.cancel();
    EXPECT_FALSE(check.isRunning());
    clock.advance(PdfCheck::defaultBudget + 1);
  }
  auto dropped = std::make_unique<PdfCheck>(write("sound.pdf", soundDocument()),
                                            [&](std::optional<std::string>) { told = true; });
  dropped.reset();
  clock.advance(PdfCheck::defaultBudget + 1);
  EXPECT_FALSE(told);
}

} // namespace
} // namespace platform::ui
