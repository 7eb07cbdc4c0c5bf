/*
 * Pins down how picker flags select items, including the refusal and its log line when the lengths
 * differ.
 */
#include "app/services/filters/flag_lists.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(FlagListsTest, MapBoolsKeepsFlaggedItemsAndRefusesMismatchedLengths) {
  EXPECT_EQ(mapBools<std::string>({true, false, true}, {"x", "y", "z"}),
            (std::vector<std::string>{"x", "z"}));
  // Two empty lists match in length, so the answer is a present, empty list and not nullopt.
  EXPECT_EQ(mapBools<std::string>({}, {}), std::vector<std::string>{});
  // Capturing starts before the mismatched call so that its line is caught.
  platform::foundation::LogCapture log;
  EXPECT_EQ(mapBools<std::string>({true}, {"x", "y"}), std::nullopt);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"mapBools Array"});
  EXPECT_EQ(optionals({true, false}), (std::vector<std::optional<bool>>{true, false}));
}

} // namespace
} // namespace velmora
