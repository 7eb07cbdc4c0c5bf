/*
 * Defines a plain record of letter flags and the key list that ties each flag to its name in the
 * file. The codec reaches the members through that schema, while the defaulted comparison works on
 * the struct directly.
 */
#pragma once

// A filter by initial letter of a character sheet's list, one flag per letter, carried unchanged.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportABCSetting {
  // Plain bools rather than optionals: a fresh record has each flag off, and an absent flag cannot
  // be told from false.
  bool a = false;
  bool b = false;
  bool c = false;
  bool d = false;
  bool e = false;
  bool f = false;
  bool g = false;
  bool h = false;
  bool i = false;
  bool j = false;
  bool k = false;
  bool l = false;
  bool m = false;
  bool n = false;
  bool o = false;
  bool p = false;
  bool q = false;
  bool r = false;
  bool s = false;
  bool t = false;
  bool u = false;
  bool v = false;
  bool w = false;
  bool x = false;
  bool y = false;
  bool z = false;

  friend bool operator==(const DnDImportABCSetting&, const DnDImportABCSetting&) = default;
};

} // namespace velmora

// Written outside the namespace block with its full name; inside the specialisation, key and Keys
// are still found in velmora::record.
template <>
struct velmora::record::Schema<velmora::DnDImportABCSetting> {
  static constexpr auto keys() {
    using R = DnDImportABCSetting;
    // The list is kept by hand beside the struct. A member missing here would still count in the
    // comparison but not be known to the codec.
    return record::Keys{key("a", &R::a), key("b", &R::b), key("c", &R::c), key("d", &R::d), key("e", &R::e),
                        key("f", &R::f), key("g", &R::g), key("h", &R::h), key("i", &R::i), key("j", &R::j),
                        key("k", &R::k), key("l", &R::l), key("m", &R::m), key("n", &R::n), key("o", &R::o),
                        key("p", &R::p), key("q", &R::q), key("r", &R::r), key("s", &R::s), key("t", &R::t),
                        key("u", &R::u), key("v", &R::v), key("w", &R::w), key("x", &R::x), key("y", &R::y),
                        key("z", &R::z)};
  }
};

// Suppresses implicit instantiation in the files that include this header; one source file has to
// provide the explicit instantiation, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportABCSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportABCSetting&,
                                            const velmora::DnDImportABCSetting&);
