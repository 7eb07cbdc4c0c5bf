/*
 * Supplies the creator frame with what is particular to a language: its pages, the names already
 * taken, the write and the report to the parent. The name and description pages edit `values` in
 * place, while source and tags stay in their wrappers and join a copy of `values` in `write`. For
 * an edit, `takeRecord` must set `previous` before `loadEdited` reads it.
 */
#include "app/creators/language/custom_language_creation_vc.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cl_pages.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"

#include <string>
#include <utility>

namespace velmora {

namespace {

CreatorKind languageKind() {
  CreatorKind kind;
  kind.creationName = "language";
  kind.creationColor = CustomLanguageCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::wizard;
  return kind;
}

} // namespace

CustomLanguageCreationVC::CustomLanguageCreationVC() : CreatorScreenOf(languageKind()) {
  setRestorationIdentifier(std::string(scene::languageCreator.name));
}

std::vector<CreatorPage> CustomLanguageCreationVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const CLPages page : CLPages::allCases()) {
    CreatorPage row;
    row.key = std::string(page.rawValue());
    row.title = page.title();
    row.question = page.question();
    row.pane = page.pane();
    switch (page.value()) {
    case CLPages::name:
      // The page keeps a pointer into this creator, so `values` may be assigned to but must stay
      // where it is while the pages live.
      row.text = &values.name;
      row.restorationField = "name";
      break;
    case CLPages::description:
      row.text = &values.additionalInformation;
      row.restorationField = "additionalInformation";
      row.reviewTitle = "Description";
      break;
    case CLPages::source:
      row.reviewTitle = "Source";
      break;
    case CLPages::tags:
      row.reviewTitle = "Tags";
      break;
    case CLPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

void CustomLanguageCreationVC::takeRecord(const UVLObject& record) {
  // A built-in language leaves `previous` unset, as it has no stored record to edit.
  if (record.language && record.language->isCustom) previous = record.language->customLanguage;
}

void CustomLanguageCreationVC::loadEdited() {
  // `previous` must be set here. A text missing in the record is shown as empty.
  values.name = previous->name().value_or("");
  values.additionalInformation = previous->additionalInfo().value_or("");
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = UVLLanguage{true, std::nullopt, previous}.tags();
}

void CustomLanguageCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // The languages of `UVLLanguage::getAllLanguages`, without its sort by name: the check needs
  // no order, and sorting 10,000 names in NFC order costs more than the whole check.
  std::vector<NameCandidate> names;
  for (const quorin::DnDLanguages language : quorin::DnDLanguages::constants::standard())
    names.push_back({UVLLanguage{false, language, nullptr}.name(), nullptr});
  // Stored names carry their record, which lets an edited language keep its own name; the standard
  // ones above carry null.
  for (CustomPLanguage* stored : getCustomLanguages())
    names.push_back({UVLLanguage{true, std::nullopt, stored}.name(), stored});
  // The names move into the closure because this function has returned by the time they are
  // delivered.
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomLanguageCreationVC::write() {
  // Working on a copy leaves the working values as they were if the store refuses the write.
  LanguageValues written = values;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomLanguageCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  if (!parent) return;
  auto* language = asEntity<CustomPLanguage>(stored);
  // An edit only tells the parent to refresh its child, while a new language is handed over as an
  // object. A stored object that is not a language is reported like an edit.
  if (language == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreateLanguage(UVLLanguage{true, std::nullopt, language}.asObject());
}

} // namespace velmora
