/*
 * Builds the SQL for single rows and links and keeps the statements prepared from it. The
 * constructor only lays out empty slots by entity and property index; a getter then hands its
 * slot, with a lambda that makes the text, to one shared helper. Column updates search a map keyed
 * by the changed flags instead. Later calls return the same statement pointer, so each use has to
 * reset it and bind its values anew.
 */
#include "platform/store/row_statements.h"

namespace platform::store {

namespace {

// Flags at properties 0 and 2 give parameters ?2 and ?3: the numbers count flagged properties, not
// indexes, and ?1 is left for the key. At least one flag must be set, since SQL has no empty SET
// list, and `changed` may not be longer than the entity's properties.
std::string updateSql(const ModelEntity& entity, const std::vector<bool>& changed) {
  std::string assignments;
  int parameter = 1;
  for (std::size_t property = 0; property < changed.size(); ++property) {
    if (!changed[property]) continue;
    assignments += (assignments.empty() ? "" : ", ") + quotedIdentifier(entity.properties[property].name()) +
                   " = ?" + std::to_string(++parameter);
  }
  return "UPDATE " + quotedIdentifier(entity.name) + " SET " + assignments + " WHERE \"Z_PK\" = ?1";
}

} // namespace

RowStatements::RowStatements(SqliteDatabase& database, const ManagedObjectModel& model)
    : database_(database), model_(model) {
  // Both vectors grow in the model's order, because the getters use one entity index for them and
  // for the model.
  for (const auto& entity : model.entities()) {
    tables_.push_back(entityTableSql(entity));
    EntityStatements statements;
    // Sized for every property, link or not, so that a property index needs no translation.
    statements.insertLink.resize(entity.properties.size(), nullptr);
    statements.removeLinks.resize(entity.properties.size(), nullptr);
    statements.removeLink.resize(entity.properties.size(), nullptr);
    statements_.push_back(std::move(statements));
  }
}

template <class MakeSql>
foundation::Expected<SqliteStatement*> RowStatements::prepared(SqliteStatement*& slot, const MakeSql& sql) {
  if (slot) return slot;
  auto statement = database_.statement(sql());
  // The slot stays null on failure, so the next call tries again.
  if (!statement) return statement.error();
  slot = *statement;
  return slot;
}

foundation::Expected<SqliteStatement*> RowStatements::insertRow(std::size_t entity) {
  return prepared(statements_[entity].insertRow, [&] { return tables_[entity].insert; });
}

foundation::Expected<SqliteStatement*> RowStatements::deleteRow(std::size_t entity) {
  return prepared(statements_[entity].deleteRow, [&] { return tables_[entity].deleteRow; });
}

foundation::Expected<SqliteStatement*> RowStatements::selectRow(std::size_t entity) {
  return prepared(statements_[entity].selectRow,
                  [&] { return tables_[entity].select + " WHERE \"Z_PK\" = ?1"; });
}

foundation::Expected<SqliteStatement*> RowStatements::updateColumns(std::size_t entity,
                                                                    const std::vector<bool>& changed) {
  auto& updates = statements_[entity].updates;
  if (auto found = updates.find(changed); found != updates.end()) return found->second;
  // A local slot, so that a failed preparation leaves no null entry in the map for the lookup
  // above to return as a success.
  SqliteStatement* statement = nullptr;
  auto made = prepared(statement, [&] { return updateSql(model_.entity(entity), changed); });
  if (made) updates.emplace(changed, *made);
  return made;
}

foundation::Expected<SqliteStatement*> RowStatements::insertLink(std::size_t entity, std::size_t property) {
  return prepared(statements_[entity].insertLink[property], [&] {
    return "INSERT INTO " + linkTable(entity, property) +
           " (\"Z_OWNER\", \"Z_MEMBER\", \"Z_POSITION\") VALUES (?1, ?2, ?3)";
  });
}

foundation::Expected<SqliteStatement*> RowStatements::removeLinks(std::size_t entity, std::size_t property) {
  return prepared(statements_[entity].removeLinks[property],
                  [&] { return "DELETE FROM " + linkTable(entity, property) + " WHERE \"Z_OWNER\" = ?1"; });
}

foundation::Expected<SqliteStatement*> RowStatements::removeLink(std::size_t entity, std::size_t property) {
  return prepared(statements_[entity].removeLink[property], [&] {
    return "DELETE FROM " + linkTable(entity, property) + " WHERE \"Z_OWNER\" = ?1 AND \"Z_MEMBER\" = ?2";
  });
}

std::string RowStatements::linkTable(std::size_t entity, std::size_t property) const {
  return quotedIdentifier(model_.entity(entity).properties[property].linkTable);
}

} // namespace platform::store
