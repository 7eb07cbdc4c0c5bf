#pragma once

// The homebrew list's general filter: content kind, first letter, origin, books and tags, sorted by
// name, kept in the main manager's stored compendium filter.

#include "app/services/filters/shared_filter_blocks.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_books.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct SelectedKinds {
  std::vector<std::string> labels;
  std::vector<UVLType> kinds;
};

/// The modal's states in option order: 16 kinds, 4 origins, 36 letters.
struct CompendiumFilterChoices {
  std::vector<bool> kinds;
  std::vector<bool> sources;
  std::vector<bool> letters;
  bool forward = true;
};

/// The label of a compendium kind in the filter ("Classes", "Features/Feats", "Roll Tables").
std::string compendiumKindLabel(UVLType kind);

class VLFilterCompendium {
public:
  using Completion = std::function<void(const UVLObjectList& objects)>;

  /// The main manager's stored compendium filter; none until the first `apply`.
  VLCDFilterCompendium* saved = nullptr;

  /// The stored books that still name a book.
  std::vector<quorin::DnDBooks> books() const;
  /// The stored tag names that still name a known tag.
  std::vector<UVLTag> tags() const;
  std::optional<SelectedKinds> selectedKinds() const;
  std::optional<SelectedSources> selectedSources() const;
  std::optional<SelectedAlphabet> selectedAlphabet() const;
  bool isActive() const;

  /// Replaces the stored books with `books` and saves once.
  void setBooks(const std::vector<quorin::DnDBooks>& books);
  /// Replaces the stored tags with `tags` and saves once.
  void setTags(const std::vector<UVLTag>& tags);
  /// Writes every block whose list is long enough, then saves. All or nothing: a block to be
  /// written without its stored record is logged and nothing is written.
  void saveCompendiumFilter(const CompendiumFilterChoices& choices);

  /// Attaches the stored filter when not yet attached and the store holds the main manager (a
  /// compendium filter added to it when it has none). False when the manager is still to be made:
  /// the first time in a store, which makes every kind's stored filter and reads every
  /// spellcasting class, a turn's work of its own in a large store.
  bool attachStoredFilter();
  /// As `attachStoredFilter`, making the main manager first when there is none.
  void attachOrMakeStoredFilter();
  /// Attaches the stored filter when not yet attached (creating what is missing), then filters
  /// `objects` on a later turn of the main queue.
  void apply(const UVLObjectList& objects, Completion completion);
  /// `objects` that pass every block in force, stable-sorted by name; the whole list unchanged when
  /// nothing is in force.
  UVLObjectList applyFilter(const UVLObjectList& objects) const;

private:
  void attachTo(VLCDFilterManager& manager);
};

} // namespace velmora
