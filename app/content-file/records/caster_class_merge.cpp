#include "app/content-file/records/caster_class_merge.h"

#include "platform/ui/main_queue.h"

#include <utility>

namespace velmora {

void mergeCasterClasses(UVLClass::List found, std::shared_ptr<UVLClass::List> casters,
                        CasterClassesCompletion completion) {
  platform::ui::MainQueue::main().async(
      [found = std::move(found), casters = std::move(casters), completion = std::move(completion)] {
        for (const auto& uvlClass : found)
          if (uvlClass && !contains(*casters, *uvlClass)) casters->push_back(uvlClass);
        completion(*casters);
      });
}

} // namespace velmora
