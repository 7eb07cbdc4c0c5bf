#pragma once

// The language creator: a name, a description, a source and tags on five pages, reviewed and
// written with the language writer. Everything else is the creator frame's.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/writers/simple_content_writers.h"

#include <memory>

namespace velmora {

class CustomLanguageCreationVC : public CreatorScreenOf<CustomPLanguage> {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(244, 163, 58);

  CustomLanguageCreationVC();

  /// The working values; the source and tags live in the page wrappers until the write.
  LanguageValues values;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::language; }
  void loadEdited() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
};

} // namespace velmora
