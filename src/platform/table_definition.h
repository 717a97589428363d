#pragma once

#include <QStringList>

#include <optional>

namespace sorandi {

/// The names of the columns that a stored table definition (`CREATE TABLE name (...)`, with the columns that
/// `ALTER TABLE ... ADD COLUMN` appended to it) declares, quotes taken off, in their order. Nothing for a definition
/// it cannot read to the end, such as a table made from a query, so that a caller falls back on asking the engine.
std::optional<QStringList> columnsOfDefinition(const QString& definition);

} // namespace sorandi
