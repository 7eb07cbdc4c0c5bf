/*
 * Chooses the developer test for one object by its kind and returns the result as text. Classes,
 * races, subclasses and subraces are summarised and compared with a fixture, while backgrounds and
 * features run a test of their own. An object that no branch accepts falls through to a closing
 * message.
 */
#include "app/services/self_test/creation_test_report.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/content_kind/dnd_test_object.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"

namespace velmora {

namespace {

// Sub-items are compared only for classes and races. Both comparisons return a pair, of which only
// the text is passed on.
std::string againstFixture(const ContentSummary& summary, bool withSubItems) {
  const auto fixture = DnDTestObject::matching(summary.name);
  if (!fixture) return "❌ Couldn't find test for " + summary.name;
  return (withSubItems ? compareWithFixtureIncludingSubItems(*fixture, summary)
                       : compareWithFixture(*fixture, summary))
      .second;
}

} // namespace

// Each branch checks the kind together with its payload pointer, so an object with a null payload
// reaches the last line instead of being dereferenced.
std::string runCreationTest(const UVLObject& object) {
  // Classes have no test of their own yet: they are compared with their fixture as races are.
  if (object.type == UVLType::classObject && object.uvlClass)
    return againstFixture(object.uvlClass->contentSummary(), true);
  if (object.type == UVLType::race && object.race) return againstFixture(object.race->contentSummary(), true);
  if (object.type == UVLType::subclass && object.subclass)
    return againstFixture(object.subclass->contentSummary(), false);
  if (object.type == UVLType::subrace && object.subrace)
    return againstFixture(object.subrace->contentSummary(), false);
  if (object.type == UVLType::background && object.background) return object.background->runTest().second;
  if (object.type == UVLType::feature && object.feature) return object.feature->runTest(true).second;
  return "Could not run test on : " + object.name() + " - " + object.type.proper();
}

} // namespace velmora
