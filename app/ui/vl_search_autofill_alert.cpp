/*
 * Builds a single-choice search list from an autofill kind, repeating one icon and one colour for
 * every row. A picked row index is turned back into its text and passed to the completion through
 * the main queue.
 */
#include "app/ui/vl_search_autofill_alert.h"

#include "platform/services/main_queue.h"

#include <memory>
#include <vector>

namespace velmora {

namespace {

const platform::graphics::Color kAutofillColor = platform::graphics::Color::fromRgb255(241, 90, 37);

} // namespace

std::unique_ptr<VLSearchAutofillAlert> VLSearchAutofillAlert::make(VLAutofillType kind,
                                                                   Completion completion) {
  // Shared with the handler, which outlives nothing but the alert.
  auto texts = std::make_shared<const std::vector<std::string>>(kind.options());
  // The states, icons and colours run parallel to the texts, so all are sized from this one count.
  const std::size_t count = texts->size();
  auto alert = std::make_unique<VLSearchAutofillAlert>(
      *texts, States(count, true), std::vector<std::string>(count, kind.icon()),
      std::vector<platform::graphics::Color>(count, kAutofillColor), std::nullopt, std::nullopt);
  alert->setHasExpandedCells(true);
  alert->setBaseColor(kAutofillColor);
  alert->setIndexCompletion([texts, completion = std::move(completion)](std::int64_t index) {
    // The sign is tested first, because a negative index cast to size_t would become a huge value.
    if (index < 0 || static_cast<std::size_t>(index) >= texts->size()) return;
    platform::services::MainQueue::main().async(
        [text = (*texts)[static_cast<std::size_t>(index)], completion] {
          if (completion) completion(text);
        });
  });
  alert->set(kind.title());
  alert->setCanSelectMultiple(false);
  alert->canChangeState = false;
  return alert;
}

} // namespace velmora
