/*
 * Turns play-time records into stored PlayTime objects in two passes. The first pass checks the
 * numbers of the whole list without touching the store; the second inserts and fills one object
 * per record on the view context.
 */
#include "app/content-file/records/dnd_import_play_time.h"

#include "app/store/core_data_stack.h"
#include "app/writers/content_writer.h"

namespace velmora {

// One WriteCheck runs through all records, so a single status answers for the list. Only the
// 16-bit width is tested: 32767 passes and 32768 is refused.
platform::foundation::Status checkPlayTimes(const std::vector<DnDImportPlayTime>& records) {
  WriteCheck check;
  for (const DnDImportPlayTime& record : records)
    check.int16("dayOfWeek", record.dayOfWeek).int16("hour", record.hour).int16("minute", record.minute);
  return check.status();
}

platform::foundation::Expected<std::vector<PlayTime*>>
createPlayTimes(const std::vector<DnDImportPlayTime>& records) {
  // Must stay ahead of the first insert; otherwise a bad number late in the list would leave
  // earlier objects in the context.
  if (auto status = checkPlayTimes(records); !status) return std::move(status).error();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  std::vector<PlayTime*> playTimes;
  for (const DnDImportPlayTime& record : records) {
    auto* playTime = context.insert<PlayTime>();
    // The numbers have passed the width check by now, so a failing setter is not reported to the
    // caller as a bad record.
    platform::foundation::checkSucceeded(playTime->setDayOfWeek(record.dayOfWeek),
                                         "a checked value of a new play time");
    platform::foundation::checkSucceeded(playTime->setHour(record.hour),
                                         "a checked value of a new play time");
    platform::foundation::checkSucceeded(playTime->setIsPM(record.isPM),
                                         "a checked value of a new play time");
    platform::foundation::checkSucceeded(playTime->setMinute(record.minute),
                                         "a checked value of a new play time");
    platform::foundation::checkSucceeded(playTime->setShouldRemind(record.shouldRemind),
                                         "a checked value of a new play time");
    playTimes.push_back(playTime);
  }
  return playTimes;
}

} // namespace velmora
