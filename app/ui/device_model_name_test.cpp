/*
 * Checks the lookup of model names, including simulators and unknown identifiers, and the layout
 * of the support text.
 */
#include "app/ui/device_model_name.h"

#include "platform/ui/device.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

struct ModelCase {
  const char* identifier;
  std::optional<const char*> simulated; // SIMULATOR_MODEL_IDENTIFIER, none for unset
  const char* expected;
};

TEST(DeviceModelName, IdentifiersGiveTheirMarketingNames) {
  // A lower-case "iphone13,2" comes back unchanged, as the match is exact. The simulator rows
  // cover a known model, an unknown one and an unset variable.
  const ModelCase cases[] = {
      {"iPhone13,2", std::nullopt, "iPhone 12"},
      {"iPhone7,2", std::nullopt, "iPhone 6"},
      {"iPhone7,1", std::nullopt, "iPhone 6 Plus"},
      {"iPad8,12", std::nullopt, "iPad Pro (12.9-inch) (4th generation)"},
      {"AudioAccessory5,1", std::nullopt, "HomePod mini"},
      {"iphone13,2", std::nullopt, "iphone13,2"},
      {"iPhone99,1", std::nullopt, "iPhone99,1"},
      {"x86_64", "iPad8,12", "Simulator iPad Pro (12.9-inch) (4th generation)"},
      {"i386", "iPhone99,1", "Simulator iPhone99,1"},
      {"x86_64", std::nullopt, "Simulator iOS"},
  };
  for (const ModelCase& test : cases) {
    // The variable belongs to the whole process, so each case sets or clears it and does not
    // inherit the last one's value.
    if (test.simulated)
      setenv("SIMULATOR_MODEL_IDENTIFIER", *test.simulated, 1);
    else
      unsetenv("SIMULATOR_MODEL_IDENTIFIER");
    EXPECT_EQ(modelName(test.identifier), test.expected) << test.identifier;
  }
  unsetenv("SIMULATOR_MODEL_IDENTIFIER");
}

TEST(DeviceModelName, TheDescriptionNamesTheEmulatedDeviceAndTheProgram) {
  // Replaces the app's values for this test, so the second line can be compared in full.
  const platform::ui::ScopedAppInfo info(
      {{"CFBundleName", "Velmora"}, {"CFBundleShortVersionString", "4.1"}, {"CFBundleVersion", "12"}});
  const std::string text = deviceDescriptionText();
  const auto lineBreak = text.find("\r\n");
  ASSERT_NE(lineBreak, std::string::npos);
  // Searching backward from position 0 can match only at the start, so this tests the prefix and
  // leaves the system name and version open.
  EXPECT_EQ(text.rfind("Device : " + currentDeviceModelName() + " running ", 0), 0U) << text;
  EXPECT_EQ(text.substr(lineBreak + 2), "Application : Velmora version 4.1 (12)");
}

} // namespace
} // namespace velmora
