/*
 * Runs the developer self-test of one class and gathers every failure into one report. The class
 * name must find a fixture before anything else is computed; then the summary and each feature are
 * tested in turn, and a failure in one does not stop the rest.
 */
#include "app/universal/classes/uvl_class_self_check.h"

#include "app/universal/content_kind/dnd_test_object.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/support/text_helpers.h"

namespace velmora {

std::pair<bool, std::string> runTest(const UVLClass& uvlClass) {
  const std::string name = uvlClass.name();
  if (!DnDTestObject::matching(name)) return {false, "❌ No test for " + name + " (class)"};

  std::vector<std::string> lines;
  const ContentSummary summary = uvlClass.contentSummary();
  if (const auto fixture = DnDTestObject::matching(summary.name)) {
    if (auto [passed, text] = compareWithFixtureIncludingSubItems(*fixture, summary); !passed)
      lines.push_back(std::move(text));
  } else {
    lines.push_back("❌ Couldnt find test for " + summary.name);
  }
  for (const auto& feature : uvlClass.features())
    if (auto [passed, text] = feature->runTest(true); !passed)
      lines.push_back(feature->name() + " errors:" + text);

  // Passing tests add no line, so an empty list is the only sign of success.
  if (lines.empty()) return {true, "✅ " + name + " Pass"};
  return {false, "❌" + name + " Fail\r\n" + quorin::joinedText(lines, "\r\n")};
}

} // namespace velmora
