/*
 * Feeds lists of type identifiers to DocumentTypes and checks both the filter text a dialog would
 * show and which file names pass. Each row builds its own object, so no row depends on another,
 * and the filters are compared as whole lists, which pins their order as well as their patterns.
 */
#include "platform/services/document_types.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(DocumentTypesTest, IdentifiersBecomeNameFilters) {
  struct Case {
    std::vector<std::string> identifiers;
    std::vector<std::string> filters;
  };
  const std::vector<Case> cases{
      {{"public.item"}, {"All files (*)"}},
      {{"public.pdf"}, {"PDF documents (*.pdf *.PDF)"}},
      // The map picker's list: the made-up "public.jpg" adds nothing, "public.JPG" neither, and
      // the real jpeg type already covers ".jpg".
      {{"public.jpg", "public.png", "public.JPG", "public.jpeg", "public.pdf"},
       {"PNG images (*.png *.PNG)", "JPEG images (*.jpg *.JPG *.jpeg *.JPEG *.jpe *.JPE)",
        "PDF documents (*.pdf *.PDF)"}},
      {{"PUBLIC.PDF", "public.pdf"}, {"PDF documents (*.pdf *.PDF)"}},
      {{"com.example.unknown"}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const DocumentTypes types(c.identifiers);
    EXPECT_EQ(types.nameFilters(), c.filters);
    // An unknown identifier and an empty list both expect no filters, and isEmpty has to agree
    // with nameFilters in every row.
    EXPECT_EQ(types.isEmpty(), c.filters.empty());
  }
}

TEST(DocumentTypesTest, AcceptsFilesByExtensionWithoutRegardToCase) {
  struct Case {
    std::vector<std::string> identifiers;
    std::string file;
    bool accepted;
  };
  // "/tmp/jpg" has no dot, so a name that merely equals an extension is not enough. "public.item"
  // takes a name without an extension, while an unknown identifier takes nothing.
  const std::vector<Case> cases{
      {{"public.item"}, "/tmp/anything", true},
      {{"public.item"}, "/tmp/Campaign.quorin", true},
      {{"public.jpeg", "public.pdf"}, "/tmp/Map.JPG", true},
      {{"public.jpeg", "public.pdf"}, "/tmp/Map.jpeg", true},
      {{"public.jpeg", "public.pdf"}, "/tmp/Map.Pdf", true},
      {{"public.jpeg", "public.pdf"}, "/tmp/Map.png", false},
      {{"public.jpeg", "public.pdf"}, "/tmp/jpg", false},
      {{"public.text", "public.plain-text"}, "/tmp/notes.txt", true},
      {{"public.text", "public.plain-text"}, "/tmp/notes.quorin", false},
      {{"com.example.unknown"}, "/tmp/file.pdf", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DocumentTypes(c.identifiers).accepts(c.file), c.accepted) << c.file;
  }
}

} // namespace
} // namespace platform::services
