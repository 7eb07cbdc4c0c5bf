/*
 * Builds predicate trees, from code or from format text, and compiles them to a SQL condition with
 * its bound values. Format text is cut into tokens, which a recursive-descent reader turns into
 * the same nodes that compare() and the operators make. Nodes are shared and stay unchanged once a
 * predicate holds them, so combining predicates reuses their subtrees. Whether a key and its value
 * suit an entity is settled when the SQL is made. A failure at any depth of that walk travels up
 * as an empty optional, and the top turns it into a condition that is false for every row.
 */
#include "platform/store/predicate.h"

#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"
#include "platform/store/attribute_type.h"
#include "platform/store/managed_object.h"
#include "platform/store/sqlite_database.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace platform::store {

// The kind decides which fields count: a comparison uses key, comparison, value and
// caseInsensitive, a negation has exactly one child, and a conjunction or disjunction has at least
// two, because joined() makes them from two sides.
struct Predicate::Node {
  enum class Kind : std::uint8_t { comparison, conjunction, disjunction, negation, constantTrue, invalid };
  Kind kind = Kind::constantTrue;
  PropertyKey key{""};
  Comparison comparison = Comparison::equal;
  Argument value;
  bool caseInsensitive = false;
  // Pointers to const, because one subtree can belong to several predicates at once; changing a
  // node in place would change them all.
  std::vector<std::shared_ptr<const Node>> children;
};

namespace {

using Node = Predicate::Node;
using Comparison = Predicate::Comparison;

struct ComparisonRow {
  Comparison comparison;
  const char* sql;
};

// Equality uses IS and IS NOT because they answer true or false for null too. For a row whose type
// is NULL, type IS NOT 'poet' is 1, while type <> 'poet' would be NULL and leave the row out.
constexpr std::array<ComparisonRow, 6> kComparisonRows{{
    {Comparison::equal, " IS "},
    {Comparison::notEqual, " IS NOT "},
    {Comparison::less, " < "},
    {Comparison::lessOrEqual, " <= "},
    {Comparison::greater, " > "},
    {Comparison::greaterOrEqual, " >= "},
}};

// Returns null for contains, which has no row in the table. A null pointer must not be appended to
// a std::string, so callers deal with contains before they ask.
const char* sqlOperator(Comparison comparison) {
  for (const auto& row : kComparisonRows) {
    if (row.comparison == comparison) return row.sql;
  }
  return nullptr;
}

/// The SQL value of an argument compared with an attribute; none when the kinds do not meet.
std::optional<SqlValue> attributeArgument(const Argument& argument) {
  // Nil becomes a default SqlValue, bound like any other value; with IS it then finds the rows
  // whose column is null.
  if (std::holds_alternative<std::monostate>(argument)) return SqlValue{};
  if (const auto* flag = std::get_if<bool>(&argument)) return SqlValue{std::int64_t{*flag ? 1 : 0}};
  if (const auto* integer = std::get_if<std::int64_t>(&argument)) return SqlValue{*integer};
  if (const auto* real = std::get_if<double>(&argument)) return SqlValue{*real};
  // Normalised here so that the bound text has the same form as stored text; "e" followed by a
  // combining diaeresis then equals a stored "ë".
  if (const auto* text = std::get_if<std::string>(&argument)) return SqlValue{foundation::nfc(*text)};
  if (const auto* date = std::get_if<Date>(&argument)) return SqlValue{storedSeconds(*date)};
  // What is left is an object pointer. Even a null one ends here, so a null object is not taken as
  // nil for an attribute.
  return std::nullopt;
}

/// Keys and constructs come from code, so a wrong one is a bug: it stops a debug build, and a
/// release build logs it and goes on without the part that could not be made.
std::nullopt_t predicateError(const PropertyKey& key, const std::string& fault) {
  foundation::programmerError("Predicate on \"" + key.description() + "\": " + fault);
  return std::nullopt;
}

/// `set CONTAINS object`: the set's link table holds the pair, or the object's to-one column
/// (the set's inverse) names the fetched row.
std::optional<SqlCondition> membershipSql(const Node& node, const ModelEntity& entity,
                                          const ModelProperty& property) {
  // The [c] flag is not looked at on this path, so contains[c] gives the same SQL as contains.
  if (node.comparison != Comparison::contains)
    return predicateError(node.key, "a to-many relationship only takes CONTAINS");
  const auto* member = std::get_if<const ManagedObject*>(&node.value);
  // Two cases fail here: the value is of another kind, or it is an object pointer that is null.
  // Everything below dereferences the pointer.
  if (!member || !*member) return predicateError(node.key, "CONTAINS on a to-many needs a stored object");
  const ModelEntity& destination = (*member)->entity();
  if (destination.index != property.destinationEntity) return predicateError(node.key, "wrong entity");
  SqlValue key = (*member)->primaryKey();
  // The members hold the link in a column of their own, so the subquery reads that column from the
  // one member's row. For a book with key 7 whose author is 3, it yields 3 and the author with
  // Z_PK 3 matches. The outer Z_PK stands outside the subquery and so means the fetched table.
  if (property.storage == PropertyStorage::inverseColumn) {
    std::string inverse = quotedIdentifier(destination.properties[property.inverse].name());
    return SqlCondition{"\"Z_PK\" = (SELECT " + inverse + " FROM " + quotedIdentifier(destination.name) +
                            " WHERE \"Z_PK\" = ?)",
                        {key}};
  }
  // Columns are qualified because the subquery refers to both its own table and the row of the
  // outer query. The outer query must therefore select from the entity's table under its own name,
  // without an alias.
  std::string link = quotedIdentifier(property.linkTable);
  return SqlCondition{"EXISTS (SELECT 1 FROM " + link + " WHERE " + link + ".\"Z_OWNER\" = " +
                          quotedIdentifier(entity.name) + ".\"Z_PK\" AND " + link + ".\"Z_MEMBER\" = ?)",
                      {key}};
}

// Picks the SQL form by the property's type: to-many, to-one, then plain attribute. Each branch
// returns, so the code below it can rely on the earlier types being excluded.
std::optional<SqlCondition> comparisonSql(const Node& node, const ModelEntity& entity) {
  // The key's text serves only for this lookup; the column name put into the SQL is taken from the
  // model's property.
  auto index = node.key.resolve(entity);
  if (!index) return predicateError(node.key, "no such key in " + entity.name);
  const ModelProperty& property = entity.properties[*index];
  std::string column = quotedIdentifier(property.name());
  if (property.description.isToMany()) return membershipSql(node, entity, property);
  if (property.description.isToOne()) {
    bool equality = node.comparison == Comparison::equal || node.comparison == Comparison::notEqual;
    if (!equality) return predicateError(node.key, "objects only compare for equality");
    // Starts as null and stays so for nil and for a null object pointer, which both mean "no
    // object" on a to-one.
    SqlValue key;
    if (const auto* object = std::get_if<const ManagedObject*>(&node.value); object && *object) {
      if ((*object)->entity().index != property.destinationEntity)
        return predicateError(node.key, "wrong entity");
      key = (*object)->primaryKey();
    } else if (!std::holds_alternative<std::monostate>(node.value) &&
               !std::holds_alternative<const ManagedObject*>(node.value)) {
      return predicateError(node.key, "compared with a value that is not an object");
    }
    // The column's index holds only the rows that name an object, which an equal one is among.
    if (node.comparison == Comparison::equal && !std::holds_alternative<std::monostate>(key))
      return SqlCondition{"(" + column + " IS ? AND " + column + " IS NOT NULL)", {key}};
    // Reached for inequality and for equality with null. IS NOT ? also matches rows whose column
    // is null, so an author without a publisher counts as unequal to a given one.
    return SqlCondition{column + sqlOperator(node.comparison) + "?", {key}};
  }
  auto value = attributeArgument(node.value);
  if (!value) return predicateError(node.key, "an attribute compared with an object");
  bool textual = property.description.attributeType == AttributeType::string ||
                 property.description.attributeType == AttributeType::richText;
  // The modifier has an effect on text alone; on a number, ==[c] compares as == does.
  bool folded = node.caseInsensitive && textual;
  std::string lhs = folded ? "velmora_fold(" + column + ")" : column;
  std::string rhs = folded ? "velmora_fold(?)" : "?";
  if (node.comparison == Comparison::contains) {
    if (!textual) return predicateError(node.key, "CONTAINS needs a text attribute");
    // As the platform's string search answers: no text contains the empty text (a search field
    // that was cleared matches nothing, where instr() would match every row).
    // A missing text stays unknown, so that a negation leaves it out as it does for any other text.
    if (const auto* text = std::get_if<std::string>(&*value); text && text->empty())
      return SqlCondition{"(CASE WHEN " + column + " IS NULL THEN NULL ELSE 0 END)", {}};
    // The column is passed as it is, while the argument is wrapped in the fold function through
    // rhs.
    if (folded) return SqlCondition{"velmora_folded_contains(" + column + ", " + rhs + ")", {*value}};
    // instr() counts from 1 and gives 0 when nothing is found: 'mil' in 'émile' gives 2. A null on
    // either side gives null, so the row matches neither this condition nor its negation.
    return SqlCondition{"instr(" + lhs + ", " + rhs + ") > 0", {*value}};
  }
  return SqlCondition{lhs + sqlOperator(node.comparison) + rhs, {*value}};
}

// Walks the tree depth first. Each level must add its values in the order in which its question
// marks appear in the text, since they are bound by position.
std::optional<SqlCondition> nodeSql(const Node& node, const ModelEntity& entity) {
  switch (node.kind) {
  case Node::Kind::constantTrue:
    return SqlCondition{"1", {}};
  case Node::Kind::invalid: // a format that could not be read, already reported
    return std::nullopt;
  case Node::Kind::comparison:
    return comparisonSql(node, entity);
  case Node::Kind::negation: {
    auto inner = nodeSql(*node.children.front(), entity);
    // An empty result is passed on rather than negated, so a bad part under NOT still fails the
    // whole condition.
    if (!inner) return inner;
    return SqlCondition{"NOT (" + inner->text + ")", std::move(inner->values)};
  }
  case Node::Kind::conjunction:
  case Node::Kind::disjunction: {
    const char* joiner = node.kind == Node::Kind::conjunction ? " AND " : " OR ";
    SqlCondition joined;
    for (const auto& child : node.children) {
      auto part = nodeSql(*child, entity);
      if (!part) return part;
      if (!joined.text.empty()) joined.text += joiner;
      // Every part gets its own parentheses, which keeps the tree's grouping whatever SQL's
      // precedence says: a OR b joined by AND to c becomes ((a) OR (b)) AND (c).
      joined.text += "(" + part->text + ")";
      joined.values.insert(joined.values.end(), part->values.begin(), part->values.end());
    }
    return joined;
  }
  }
  // Each kind returns inside the switch, so this point is reached only by a value outside the
  // enum.
  foundation::unreachable("a predicate node of no known kind");
}

// ---- The format reader -------------------------------------------------------------------------

struct Token {
  enum class Kind : std::uint8_t { word, text, number, symbol, placeholder, modifier, end };
  // A default token is the end marker; peek() and take() hand one out once the tokens are used up.
  Kind kind = Kind::end;
  std::string text;
};

// Works byte by byte and is meant for keywords. The cast is needed because std::toupper is
// undefined for negative char values, which bytes of non-ASCII text can be.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// A dot is not a word character, so a path such as "a.b" splits into three tokens and is refused
// where an operator is expected.
bool isWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads one format, once. Each read function takes the tokens of its own rule and leaves position_
// on the next one; precedence comes from the call chain, in which readOr calls readAnd, which
// calls readNot.
class FormatReader {
public:
  FormatReader(std::string_view format, std::vector<Argument> arguments)
      : format_(format), arguments_(std::move(arguments)) {}

  std::optional<Predicate> read() {
    if (!tokenize()) return std::nullopt;
    auto predicate = readOr();
    if (!predicate) return predicate;
    // A complete predicate may be followed by leftovers, as in "a == 1 b", which would otherwise
    // go unnoticed.
    if (peek().kind != Token::Kind::end) return fail("unexpected \"" + peek().text + "\"");
    if (nextArgument_ != arguments_.size()) return fail("more arguments than placeholders");
    return predicate;
  }

private:
  // Returning nullopt lets every reader, whatever its optional type, report and leave in one
  // return statement.
  std::nullopt_t fail(const std::string& fault) const {
    foundation::programmerError("Predicate format \"" + std::string(format_) + "\": " + fault);
    return std::nullopt;
  }

  bool tokenize() {
    std::size_t i = 0;
    while (i < format_.size()) {
      char c = format_[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '%') {
        // Takes the percent sign, any run of l, and one more character, so "%lld" is one token.
        // The letter is not compared with the argument's type; later only %K is told apart from
        // the rest.
        std::size_t start = i++;
        while (i < format_.size() && format_[i] == 'l')
          ++i; // %ld, %lld
        if (i < format_.size()) ++i;
        tokens_.push_back({Token::Kind::placeholder, std::string(format_.substr(start, i - start))});
      } else if (c == '\'' || c == '"') {
        std::string text;
        ++i;
        while (i < format_.size() && format_[i] != c) {
          // A backslash makes the next character literal, even the closing quote: 'it\'s' reads as
          // it's.
          if (format_[i] == '\\' && i + 1 < format_.size()) ++i;
          text += format_[i++];
        }
        if (i >= format_.size()) {
          (void)fail("unterminated quoted text");
          return false;
        }
        ++i;
        tokens_.push_back({Token::Kind::text, std::move(text)});
      } else if (c == '[') {
        std::size_t end = format_.find(']', i);
        if (end == std::string_view::npos) {
          (void)fail("unterminated modifier");
          return false;
        }
        tokens_.push_back({Token::Kind::modifier, std::string(format_.substr(i + 1, end - i - 1))});
        i = end + 1;
      } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '-' && i + 1 < format_.size() &&
                  std::isdigit(static_cast<unsigned char>(format_[i + 1])))) {
        // This branch stands before the word branch because digits are word characters too. The
        // loop accepts several dots; "1.2.3" becomes one token that numberArgument() refuses.
        std::size_t start = i++;
        while (i < format_.size() &&
               (std::isdigit(static_cast<unsigned char>(format_[i])) || format_[i] == '.'))
          ++i;
        tokens_.push_back({Token::Kind::number, std::string(format_.substr(start, i - start))});
      } else if (isWordChar(c)) {
        std::size_t start = i;
        while (i < format_.size() && isWordChar(format_[i]))
          ++i;
        tokens_.push_back({Token::Kind::word, std::string(format_.substr(start, i - start))});
      } else {
        // The first match wins, so two-character symbols stand before their one-character
        // beginnings; with "<" first, "<=" would split in two. A character not listed, such as a
        // parenthesis or a lone "!", becomes a symbol of its own.
        static constexpr std::array<std::string_view, 12> kSymbols{
            "==", "!=", "<>", "<=", "=<", ">=", "=>", "&&", "||", "=", "<", ">"};
        std::string_view rest = format_.substr(i);
        std::string symbol(1, c);
        for (auto candidate : kSymbols) {
          if (rest.substr(0, candidate.size()) == candidate) {
            symbol = std::string(candidate);
            break;
          }
        }
        i += symbol.size();
        tokens_.push_back({Token::Kind::symbol, std::move(symbol)});
      }
    }
    return true;
  }

  const Token& peek() const {
    // Static, because the function returns a reference that must outlive the call.
    static const Token kEnd;
    return position_ < tokens_.size() ? tokens_[position_] : kEnd;
  }
  Token take() { return position_ < tokens_.size() ? tokens_[position_++] : Token{}; }
  // Words match in any case, so the argument must be given in upper case. Quoted text has another
  // token kind and is not mistaken for a keyword. The position moves only on a match.
  bool takeIf(std::string_view symbolOrWord) {
    const Token& token = peek();
    bool matches = (token.kind == Token::Kind::symbol && token.text == symbolOrWord) ||
                   (token.kind == Token::Kind::word && upper(token.text) == symbolOrWord);
    if (matches) ++position_;
    return matches;
  }

  // The loosest level: "a OR b AND c" reads as a OR (b AND c), since readAnd() has already taken b
  // AND c as the right side.
  std::optional<Predicate> readOr() {
    auto lhs = readAnd();
    if (!lhs) return lhs;
    Predicate result = *lhs;
    while (takeIf("OR") || takeIf("||")) {
      auto rhs = readAnd();
      if (!rhs) return rhs;
      result = result || *rhs;
    }
    return result;
  }

  std::optional<Predicate> readAnd() {
    auto lhs = readNot();
    if (!lhs) return lhs;
    Predicate result = *lhs;
    while (takeIf("AND") || takeIf("&&")) {
      auto rhs = readNot();
      if (!rhs) return rhs;
      result = result && *rhs;
    }
    return result;
  }

  // The tightest level: "NOT a AND b" is (NOT a) AND b, because the operand is read here and not
  // in readAnd(). Parentheses start again at readOr().
  std::optional<Predicate> readNot() {
    if (takeIf("NOT") || takeIf("!")) {
      auto operand = readNot();
      if (!operand) return operand;
      return !*operand;
    }
    if (takeIf("(")) {
      auto inner = readOr();
      if (!inner) return inner;
      if (!takeIf(")")) return fail("missing \")\"");
      return inner;
    }
    // Must be tried before the comparison, which would take the word for a key.
    if (takeIf("TRUEPREDICATE")) return Predicate::always();
    return readComparison();
  }

  // %K and value placeholders draw from the same list from left to right. A nil argument is a
  // filled optional holding nil, distinct from the empty one that means failure.
  std::optional<Argument> nextArgument() {
    if (nextArgument_ >= arguments_.size()) return fail("fewer arguments than placeholders");
    return arguments_[nextArgument_++];
  }

  std::optional<std::string> readKey() {
    Token token = take();
    if (token.kind == Token::Kind::word) return token.text;
    if (token.kind == Token::Kind::placeholder && token.text == "%K") {
      auto argument = nextArgument();
      if (!argument) return std::nullopt;
      if (const auto* key = std::get_if<std::string>(&*argument)) return *key;
      return fail("%K needs a key name");
    }
    return fail("expected a key, found \"" + token.text + "\"");
  }

  std::optional<Comparison> readOperator(bool& caseInsensitive) {
    struct OperatorRow {
      std::string_view text;
      Comparison comparison;
    };
    static constexpr std::array<OperatorRow, 11> kOperators{{{"==", Comparison::equal},
                                                             {"=", Comparison::equal},
                                                             {"!=", Comparison::notEqual},
                                                             {"<>", Comparison::notEqual},
                                                             {"<", Comparison::less},
                                                             {"<=", Comparison::lessOrEqual},
                                                             {"=<", Comparison::lessOrEqual},
                                                             {">", Comparison::greater},
                                                             {">=", Comparison::greaterOrEqual},
                                                             {"=>", Comparison::greaterOrEqual},
                                                             {"CONTAINS", Comparison::contains}}};
    // The operator is taken before the modifier is looked for, so [c] belongs right after it. The
    // flag is only ever set here, so the caller initialises it to false.
    Token token = take();
    std::string text = token.kind == Token::Kind::word ? upper(token.text) : token.text;
    for (const auto& row : kOperators) {
      if (row.text != text) continue;
      if (peek().kind == Token::Kind::modifier) {
        const Token modifier = take();
        if (modifier.text != "c" && modifier.text != "C")
          return fail("unsupported modifier [" + modifier.text + "]");
        caseInsensitive = true;
      }
      return row.comparison;
    }
    return fail("expected a comparison, found \"" + token.text + "\"");
  }

  std::optional<Argument> readValue() {
    Token token = take();
    switch (token.kind) {
    case Token::Kind::placeholder:
      if (token.text == "%K") return fail("%K where a value belongs");
      return nextArgument();
    case Token::Kind::text:
      return Argument{token.text};
    case Token::Kind::number:
      return numberArgument(token.text);
    case Token::Kind::word:
      // Bare words are limited to the literals; name == Ada without quotes fails.
      return literalArgument(upper(token.text));
    case Token::Kind::symbol:
    case Token::Kind::modifier:
    case Token::Kind::end:
      break;
    }
    return fail("expected a value, found \"" + token.text + "\"");
  }

  std::optional<Argument> numberArgument(const std::string& text) {
    if (text.find('.') == std::string::npos) {
      std::int64_t integer = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
      // The whole token must be consumed and fit. A number beyond 64 bits fails here rather than
      // becoming a rounded double.
      if (error == std::errc() && end == text.data() + text.size()) return Argument{integer};
    } else {
      double real = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
      if (error == std::errc() && end == text.data() + text.size()) return Argument{real};
    }
    return fail("bad number \"" + text + "\"");
  }

  std::optional<Argument> literalArgument(const std::string& word) {
    if (word == "TRUE" || word == "YES") return Argument{true};
    if (word == "FALSE" || word == "NO") return Argument{false};
    if (word == "NIL" || word == "NULL") return Argument{};
    return fail("expected a value, found \"" + word + "\"");
  }

  // Reads key, operator and value in textual order, which also keeps the arguments in step with
  // their placeholders.
  std::optional<Predicate> readComparison() {
    auto key = readKey();
    if (!key) return std::nullopt;
    bool caseInsensitive = false;
    auto comparison = readOperator(caseInsensitive);
    if (!comparison) return std::nullopt;
    auto value = readValue();
    if (!value) return std::nullopt;
    return Predicate::compare(*key, *comparison, *value, caseInsensitive);
  }

  // A view, so the text must outlive the reader; format() creates and uses the reader within one
  // statement.
  std::string_view format_;
  std::vector<Argument> arguments_;
  std::vector<Token> tokens_;
  std::size_t position_ = 0;
  std::size_t nextArgument_ = 0;
};

// Combines two sides, taking over the children of a side that is already of this kind: (a AND b)
// joined with c gives one node with a, b and c. AND and OR are associative, so the meaning holds,
// and a long chain built from the left stays one level deep. The given nodes are left as they
// were.
std::shared_ptr<Node> joined(Node::Kind kind, std::shared_ptr<const Node> lhs,
                             std::shared_ptr<const Node> rhs) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  for (auto& side : {lhs, rhs}) {
    if (side->kind == kind) {
      node->children.insert(node->children.end(), side->children.begin(), side->children.end());
    } else {
      node->children.push_back(side);
    }
  }
  return node;
}

} // namespace

// Checks nothing, since no entity is known yet; an unsuitable key or value is reported by each
// call of sql().
Predicate Predicate::compare(PropertyKey key, Comparison comparison, Argument value, bool caseInsensitive) {
  auto node = std::make_shared<Node>();
  node->kind = Node::Kind::comparison;
  node->key = std::move(key);
  node->comparison = comparison;
  node->value = std::move(value);
  node->caseInsensitive = caseInsensitive;
  return Predicate(std::move(node));
}

Predicate Predicate::always() {
  return Predicate(std::make_shared<Node>());
}

Predicate Predicate::format(std::string_view format, std::vector<Argument> arguments) {
  if (auto read = FormatReader(format, std::move(arguments)).read()) return *read;
  auto invalid = std::make_shared<Node>();
  // A kind of its own, so that the failure survives being combined with other predicates and comes
  // out when the SQL is made.
  invalid->kind = Node::Kind::invalid;
  return Predicate(std::move(invalid));
}

Predicate operator&&(Predicate lhs, Predicate rhs) {
  return Predicate(joined(Predicate::Node::Kind::conjunction, lhs.node_, rhs.node_));
}

Predicate operator||(Predicate lhs, Predicate rhs) {
  return Predicate(joined(Predicate::Node::Kind::disjunction, lhs.node_, rhs.node_));
}

Predicate operator!(Predicate operand) {
  auto node = std::make_shared<Predicate::Node>();
  node->kind = Predicate::Node::Kind::negation;
  // The operand is wrapped as it is, so a double negation stays two nodes.
  node->children.push_back(operand.node_);
  return Predicate(std::move(node));
}

SqlCondition Predicate::sql(const ModelEntity& entity) const {
  // A part that cannot be made fails the whole condition: dropping it, or negating a stand-in,
  // could widen the match.
  return nodeSql(*node_, entity).value_or(SqlCondition{"0", {}});
}

} // namespace platform::store
