/*
 * Exports stored notes as records and makes new stored notes from records. Both export functions
 * pass over untitled notes, and the import checks the numbers of the whole list before it inserts
 * anything. Rich text is converted on the way, by htmlData going out and by richTextFrom coming
 * in.
 */
#include "app/content-file/records/dnd_import_note.h"

#include "app/content-file/records/rich_text_html.h"
#include "app/store/core_data_stack.h"
#include "app/writers/content_writer.h"
#include "platform/store/object_context.h"

namespace velmora {

std::optional<DnDImportNote> DnDImportNote::fromStored(const VLCDNote& note) {
  const auto title = note.title();
  if (!title) return std::nullopt;
  return DnDImportNote{
      .name = *title,
      .type = "",
      .content = note.content().value_or(""),
      .color = note.color(),
      .icon = note.icon(),
      .attributedString = htmlData(note.attributedContent()),
      .order = 0,
  };
}

std::optional<std::vector<DnDImportNote>> DnDImportNote::notes(const std::vector<VLCDNote*>& stored) {
  std::vector<DnDImportNote> records;
  for (const VLCDNote* note : stored)
    if (auto record = fromStored(*note)) records.push_back(std::move(*record));
  // None instead of an empty list, so a caller can tell that there is nothing to write.
  if (records.empty()) return std::nullopt;
  return records;
}

// One WriteCheck collects the colours and icons of all the records, and its status is asked for
// once at the end.
platform::foundation::Status checkNotes(const std::vector<DnDImportNote>& records) {
  WriteCheck check;
  for (const auto& record : records)
    check.optionalInt16("color", record.color).optionalInt16("icon", record.icon);
  return check.status();
}

platform::foundation::Expected<std::vector<VLCDNote*>>
createNotes(const std::vector<DnDImportNote>& records) {
  // Has to come before the loop: nothing below removes notes already inserted, so a number refused
  // halfway would leave the earlier ones in the context.
  if (auto status = checkNotes(records); !status) return std::move(status).error();

  auto& context = CoreDataStack::persistentContainer().viewContext();
  std::vector<VLCDNote*> notes;
  for (const auto& record : records) {
    auto* note = context.insert<VLCDNote>();
    platform::foundation::checkSucceeded(note->setTitle(record.name), "a checked value of a new note");
    platform::foundation::checkSucceeded(note->setContent(record.content), "a checked value of a new note");
    // An absent colour becomes a stored 0, so a later export writes 0 where the file had no key.
    // The icon below behaves the same.
    platform::foundation::checkSucceeded(note->setColor(record.color.value_or(0)),
                                         "a checked value of a new note");
    platform::foundation::checkSucceeded(note->setIcon(record.icon.value_or(0)),
                                         "a checked value of a new note");
    platform::foundation::checkSucceeded(note->setAttributedContent(richTextFrom(record.attributedString)),
                                         "a checked value of a new note");
    notes.push_back(note);
  }
  return notes;
}

} // namespace velmora
