#pragma once

// A fetch predicate: a small expression tree of comparisons joined by AND, OR and NOT, compiled to
// SQL with every value bound as a parameter and every column quoted. New code builds predicates
// with typed keys, which a typo cannot get past the compiler:
//
//   Predicate::compare(Spell::Key::name, Predicate::Comparison::equal, name) &&
//       Predicate::compare(Spell::Key::type, Predicate::Comparison::equal, "spell")
//
// and predicates given as format strings are read from the usual format text:
//
//   Predicate::format("name == %@ AND type == %@", {name, "spell"})
//   Predicate::format("%K == %@", {"isEditing", true})
//   Predicate::format("name contains[c] %@", {text})
//   Predicate::format("tokenRelationships contains %@", {token})   // `token` is a stored object
//
// The format understands key paths of one name or %K, the comparisons == = != <> < <= > >= and
// CONTAINS, the [c] (case-insensitive) modifier, AND/&&, OR/||, NOT/!, parentheses, TRUEPREDICATE,
// the arguments %@ %d %i %ld %lld %f, and the literals TRUE/YES, FALSE/NO, NIL/NULL, numbers and
// quoted text. On text, CONTAINS finds a part of the text, and case-insensitive forms compare the
// full lower-case mapping of both sides; text arguments are taken in NFC, as stored text is. On a
// to-many relationship, CONTAINS with a stored object matches the objects whose set holds it;
// [c] means nothing there and is ignored.

#include "platform/store/forward.h"
#include "platform/store/property_key.h"
#include "platform/store/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::store {

/// A value compared with a key: nil, a Boolean, a number, text, a date or a stored object.
using Argument =
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, const ManagedObject*>;

/// A WHERE clause and its bound values.
struct SqlCondition {
  std::string text;
  std::vector<SqlValue> values;
};

class Predicate {
public:
  enum class Comparison : std::uint8_t {
    equal,
    notEqual,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    contains
  };

  /// `key <comparison> value`. Keys name an attribute or a relationship of the fetched entity; a
  /// to-one compares with a stored object or nil, and only for (in)equality; a to-many only
  /// with `contains` and a stored object (membership).
  static Predicate compare(PropertyKey key, Comparison comparison, Argument value,
                           bool caseInsensitive = false);
  /// True for every object.
  static Predicate always();
  /// Reads a format (see above). Formats come from code, so a malformed one (or a wrong argument
  /// count) is a bug: it stops a debug build; a release build logs it and gets a predicate that
  /// matches nothing, also where it is combined with others.
  static Predicate format(std::string_view format, std::vector<Argument> arguments = {});

  friend Predicate operator&&(Predicate lhs, Predicate rhs);
  friend Predicate operator||(Predicate lhs, Predicate rhs);
  friend Predicate operator!(Predicate operand);

  /// The SQL condition over the table of `entity`. A key that `entity` does not have, or a
  /// comparison its property cannot make (a to-many compared with text, CONTAINS on a number),
  /// is a bug: it stops a debug build; a release build logs it and gets a condition that matches
  /// nothing, never a part of the predicate silently dropped.
  SqlCondition sql(const ModelEntity& entity) const;

  struct Node;

private:
  explicit Predicate(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  std::shared_ptr<const Node> node_;
};

} // namespace platform::store
