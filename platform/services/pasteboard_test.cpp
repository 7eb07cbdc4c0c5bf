#include "platform/services/pasteboard.h"

#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(PasteboardTest, TextComesBackUnchanged) {
  // Line breaks and non-ASCII text must survive the round trip: pasted error reports and notes
  // keep their "\r\n" breaks.
  const std::vector<std::string> texts{"abc", "two\r\nlines", "   ", "\n", "Élan 🎲 ドラゴン"};
  for (const std::string& text : texts) {
    Pasteboard::general().setString(text);
    EXPECT_EQ(Pasteboard::general().string(), text) << text;
  }
}

TEST(PasteboardTest, EmptyClipboardHoldsNoText) {
  Pasteboard::general().setString("something");
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(Pasteboard::general().string(), std::nullopt);
}

TEST(PasteboardTest, WritingReplacesEarlierText) {
  Pasteboard::general().setString("first");
  Pasteboard::general().setString("second");
  EXPECT_EQ(Pasteboard::general().string(), "second");
}

} // namespace
} // namespace platform::services
