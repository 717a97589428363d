#pragma once

#include "platform/database.h"

// What start-up does to the database. Each function is one transaction.

namespace sorandi::frame {

/// A file without the attendance rule's table comes from an older edition.
bool needsUpgrade(Database& db);

// The steps of the upgrade, in their order.

/// Adds `SKBM.Norut`: the position of a row's KD among its subject's KDs of grade 10.
void TambahKolomNorut(Database& db);
void BuatTabelAturanAbsen(Database& db);
/// Sets every `Norut` to 0 and gives the attendance rule its one row.
void NolkanNorut(Database& db);
void UrutkanNorutSKBM(Database& db);
/// Gives an empty foreign-language competency table a row for each student of the Indonesian one.
void SalinKINDkeKASG(Database& db);

// The repairs of every start.

/// A test without a KD number gets that of the first KD with its text and semester, of whichever subject.
void numberTestsWithoutKD(Database& db);
/// Restores the "AL" or "SP" of each of the first twenty subjects that stands in its place under its own name.
void tagSubjects(Database& db);

} // namespace sorandi::frame
