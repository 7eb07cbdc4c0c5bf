#include "platform/services/work_in_parts.h"

#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <memory>
#include <utility>

namespace platform::services {

namespace {

struct PartedWork {
  foundation::Steps work;
  std::function<void()> done;
};

/// Steps while the part's share lasts; true once the work is done. A part takes what a turn
/// beside the user takes, so that the frames shown meanwhile (a loader, an alert coming in) keep
/// their pace.
bool runPart(foundation::Steps& work) {
  const double start = BesideTurn::clockSeconds();
  for (;;) {
    if (work.step()) return true;
    if (BesideTurn::clockSeconds() - start >= BesideTurn::kShareSeconds) return false;
  }
}

void queuePart(std::shared_ptr<PartedWork> parted) {
  MainQueue::main().async([parted = std::move(parted)] {
    if (!runPart(parted->work)) return queuePart(parted);
    MainQueue::main().async(std::move(parted->done));
  });
}

} // namespace

void runInParts(foundation::Steps work, std::function<void()> done) {
  queuePart(std::make_shared<PartedWork>(PartedWork{std::move(work), std::move(done)}));
}

} // namespace platform::services
