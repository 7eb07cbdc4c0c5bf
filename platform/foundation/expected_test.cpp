#include "platform/foundation/expected.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::foundation {
namespace {

Expected<std::vector<std::string>> names() {
  return std::vector<std::string>{"Ash", "Briar", "Cinder"};
}
Expected<std::vector<std::string>> failure() {
  return Error{"disk full"};
}

TEST(ExpectedTest, HoldsAValueOrAnError) {
  auto ok = names();
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->size(), 3u);
  EXPECT_EQ((*ok)[1], "Briar");

  auto failed = failure();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "disk full");
}

// The range-for binds `*names()` for the whole loop; a reference into the temporary would dangle
// (AddressSanitizer reports a use after free on the strings).
TEST(ExpectedTest, RangeForOverATemporaryIteratesALiveValue) {
  std::string joined;
  for (const std::string& name : *names())
    joined += name;
  EXPECT_EQ(joined, "AshBriarCinder");

  std::string fromValue;
  for (const std::string& name : names().value())
    fromValue += name;
  EXPECT_EQ(fromValue, "AshBriarCinder");
}

TEST(ExpectedTest, ErrorOfATemporaryIsAValue) {
  std::string message;
  for (char c : failure().error().message)
    message += c;
  EXPECT_EQ(message, "disk full");
}

TEST(ExpectedTest, AValueMovesOutOfATemporary) {
  Expected<std::unique_ptr<int>> made = std::make_unique<int>(7);
  std::unique_ptr<int> taken = *std::move(made);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 7);
}

TEST(StatusTest, DefaultIsSuccessAndAnErrorIsFailure) {
  EXPECT_TRUE(Status{});
  const Status failed = Error{"locked"};
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "locked");
}

} // namespace
} // namespace platform::foundation
