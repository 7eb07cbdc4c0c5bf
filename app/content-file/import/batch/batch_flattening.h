#pragma once

// The whole-batch operations on the import road: the preview's flat batch, in which every record
// nested in another stands in its own kind's list, and the joining of several files' batches.
// Neither touches the store.

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "platform/foundation/steps.h"

#include <cstddef>
#include <tuple>
#include <vector>

namespace velmora {

template <class Lists>
struct RecordPointerLists;

template <class... List>
struct RecordPointerLists<std::tuple<List...>> {
  using type = std::tuple<std::vector<const typename List::Record*>...>;
};

/// The preview's flat batch without copies: by kind, in order, each record where it stands in the
/// batch it was taken from, which outlives this unchanged.
class FlatRecords {
public:
  template <class Record>
  const std::vector<const Record*>& of() const {
    return std::get<std::vector<const Record*>>(lists_);
  }
  template <class Record>
  void append(const Record& record) {
    std::get<std::vector<const Record*>>(lists_).push_back(&record);
  }
  template <class Record>
  void reserve(std::size_t more) {
    auto& list = std::get<std::vector<const Record*>>(lists_);
    list.reserve(list.size() + more);
  }
  std::size_t totalCount() const {
    return std::apply([](const auto&... lists) { return (lists.size() + ...); }, lists_);
  }

private:
  RecordPointerLists<BatchLists>::type lists_;
};

/// Into `flat`, which starts empty: every record of a cleaned batch and every home-made record
/// nested in a class, subclass, race, subrace, background or selection-group option or carried by
/// a feature's effects (a selection group, a free feature), each kind and name once, the first met
/// winning. Nested records are met before the top-level lists of their kind, so a class's subclass
/// wins over a free-standing subclass of its name. Players' characters are not carried. A
/// top-level record a step, with what it carries.
platform::foundation::Steps flatten(const DnDImportBatch& cleaned, FlatRecords& flat);

/// The first batch's lists followed by the second's; an optional list is present when either adds
/// a record to it. Nothing is compared; players' characters are dropped.
DnDImportBatch concatenate(const DnDImportBatch& first, const DnDImportBatch& second);

} // namespace velmora
