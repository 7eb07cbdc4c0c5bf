/*
 * Turns a quick roll's component list into store objects and saves them as one roll. saveRoll
 * inserts the roll, savedRollLines builds the lines through storedLine, and the lines are linked
 * before the context is saved once at the end. Everything goes through the same view context, so
 * inserted objects stay pending there until that save.
 */
#include "app/services/quick_rolls/saved_roll_lines.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_dice.h"
#include "app/store/stored_numbers.h"
#include "framework/look/du_di_vozar.h"
#include "framework/support/text_helpers.h"
#include "platform/store/object_context.h"

namespace velmora {

namespace {

constexpr std::string_view kWhat = "a line of a saved roll";

// The channels are fractions of one: 241, 90 and 37 out of 255.
const platform::graphics::Color kRollLinesOrange(0.9450980392156862, 0.35294117647058826, 0.1450980392156863);

std::string conditionsText(const std::optional<std::vector<std::string>>& names) {
  return names ? quorin::joinedText(*names, "#####") : std::string();
}

// The component must have a kind, because its type is read here unchecked; savedRollLines filters
// out those without one.
SavedRollLine* storedLine(const VLQuickRollObject& component) {
  using platform::foundation::checkSucceeded;
  auto* line = CoreDataStack::persistentContainer().viewContext().insert<SavedRollLine>();
  checkSucceeded(line->setI1(storedOptionalInt16(component.i1)), kWhat);
  checkSucceeded(line->setI2(storedOptionalInt16(component.i2)), kWhat);
  checkSucceeded(line->setObjIndex(storedInt16(component.objIndex)), kWhat);
  checkSucceeded(line->setM1(component.m1.value_or(1.0)), kWhat);
  if (component.s1) checkSucceeded(line->setS1(*component.s1), kWhat);
  checkSucceeded(line->setStArr1(conditionsText(component.stArr1)), kWhat);
  checkSucceeded(line->setType(component.type->rawValue()), kWhat);
  // An absent flag is stored as false, so the two cannot be told apart afterwards.
  checkSucceeded(line->setB1(component.b1.value_or(false)), kWhat);
  checkSucceeded(line->setIsOff(component.isOff), kWhat);
  if (component.d1) checkSucceeded(line->setD1(createCDDice(*component.d1)), kWhat);
  return line;
}

} // namespace

std::vector<SavedRollLine*> savedRollLines(const QuickRollObjects& objects) {
  std::vector<SavedRollLine*> lines;
  for (const auto& component : objects)
    if (component->type) lines.push_back(storedLine(*component));
  return lines;
}

std::int64_t savedRollColorIndex(const std::optional<platform::graphics::Color>& ownerColor) {
  const quorin::DuDIvozar::actions colors;
  // A missing owner colour is looked up as orange. A colour that is not in the list falls through
  // to a second lookup for orange, and 0 is the last resort.
  if (const auto index = colors.indexFrom(ownerColor.value_or(kRollLinesOrange))) return *index;
  return colors.indexFrom(kRollLinesOrange).value_or(0);
}

bool saveRoll(const std::string& name, const QuickRollObjects& objects,
              std::optional<std::int64_t> colorIndex) {
  using platform::foundation::checkSucceeded;
  auto* roll = CoreDataStack::persistentContainer().viewContext().insert<SavedRoll>();
  checkSucceeded(roll->setName(name), "the name of a saved roll");
  for (SavedRollLine* line : savedRollLines(objects))
    checkSucceeded(roll->addToLines(line), kWhat);
  // Without an index the colour is left unset rather than given a default.
  if (colorIndex) checkSucceeded(roll->setColor(storedInt16(*colorIndex)), "the colour of a saved roll");
  return CoreDataStack::saveContext();
}

} // namespace velmora
