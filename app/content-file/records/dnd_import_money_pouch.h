#pragma once

// The coins a character carries, as the character records of a content file hold them. The key of
// platinum pieces is "platnum": stored files rely on that spelling.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportMoneyPouch {
  double copper = 0;
  double electrum = 0;
  double gold = 0;
  double platnum = 0;
  double silver = 0;

  friend bool operator==(const DnDImportMoneyPouch&, const DnDImportMoneyPouch&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportMoneyPouch> {
  static constexpr auto keys() {
    using R = velmora::DnDImportMoneyPouch;
    return record::Keys{record::key("copper", &R::copper), record::key("electrum", &R::electrum),
                        record::key("gold", &R::gold), record::key("platnum", &R::platnum),
                        record::key("silver", &R::silver)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportMoneyPouch>;
extern template bool velmora::record::equal(const velmora::DnDImportMoneyPouch&,
                                            const velmora::DnDImportMoneyPouch&);
