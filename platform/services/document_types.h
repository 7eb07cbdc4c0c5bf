#pragma once

// Document types named by type identifiers ("public.item", "public.pdf", "public.jpeg" …), turned
// into the file-name patterns of a desktop file dialog. Identifiers compare without regard to
// letter case; an identifier this table does not know adds nothing.

#include <filesystem>
#include <string>
#include <vector>

namespace platform::services {

class DocumentTypes {
public:
  explicit DocumentTypes(const std::vector<std::string>& identifiers);

  /// No known identifier was given: no file can be picked.
  bool isEmpty() const { return filters_.empty(); }
  /// The dialog's name filters, one per known identifier in the order given (duplicates once),
  /// such as "PDF documents (*.pdf *.PDF)".
  std::vector<std::string> nameFilters() const;
  /// Whether a file of this name is of one of the types (extensions without regard to case).
  bool accepts(const std::filesystem::path& file) const;

private:
  struct Filter {
    std::string description;
    std::vector<std::string> extensions; ///< lower case; empty means every file
  };
  std::vector<Filter> filters_;
};

} // namespace platform::services
