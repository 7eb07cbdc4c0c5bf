/*
 * Writes the calls that carry arguments as text and filters the log by prefix; as record puts the
 * controller's name and a dot in front, a prefix such as "menu." picks out one controller's
 * events.
 */
#include "platform/ui/testing/recording_view_controller.h"

#include <algorithm>

#include "platform/ui/segue.h"

namespace platform::ui::testing {

std::vector<std::string> EventLog::startingWith(const std::string& prefix) const {
  std::vector<std::string> matching;
  std::ranges::copy_if(events_, std::back_inserter(matching),
                       [&](const std::string& event) { return event.starts_with(prefix); });
  return matching;
}

void RecordingViewController::viewWillTransition(graphics::Size size) {
  // The casts drop fractions: 1024.5 by 768 is logged as 1024x768.
  record("viewWillTransition(" + std::to_string(static_cast<int>(size.width)) + "x" +
         std::to_string(static_cast<int>(size.height)) + ")");
}

void RecordingViewController::traitCollectionDidChange(InterfaceStyle previous) {
  record(previous == InterfaceStyle::dark ? "traitCollectionDidChange(from dark)"
                                          : "traitCollectionDidChange(from light)");
}

void RecordingViewController::prepare(Segue& segue, const std::any& sender) {
  (void)sender;
  // A segue "show" to a controller named "detail" is kept as "show->detail", while the log names
  // only the identifier.
  prepared_.push_back(segue.identifier() + "->" + nameOf(segue.destination()));
  record("prepare(" + segue.identifier() + ")");
}

void RecordingViewController::decodeRestorableState(const KeyedCoder& coder) {
  (void)coder;
  record("decodeRestorableState");
}

std::string nameOf(const ViewController* controller) {
  // The cast gives null for a null pointer too, so one test covers both cases.
  const auto* recording = dynamic_cast<const RecordingViewController*>(controller);
  return recording ? recording->name() : "?";
}

} // namespace platform::ui::testing
