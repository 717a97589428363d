#pragma once

#include "platform/progress.h"
#include "platform/workbook/workbook.h"
#include "scoring/score_rows.h"

// A test's workbook is first staged in `TabelScan`, and then scored into the score table of its class.

namespace sorandi::scoring {

/// What a worksheet holds beside the exam numbers in `NOUJIAN`.
enum class Sheet {
    Answers, ///< "SCAN": `JAWABAN`, one character for each item.
    Scores,  ///< "NILAI": `NILAI1` to `NILAI5`, the indicator scores.
};

/// The name of the test's workbook, which lies beside the database.
QString workbookName(const PlannedTest& test);
QString workbookName(const QString& KodeTes);

/// The worksheet of the test's workbook, found beside the database whatever the letter case of its name.
OrRefusal<Worksheet> findWorksheet(const QString& FolderDatabase, const QString& KodeTes, const QString& sheetName);

/// A row of the worksheet with what it earns.
struct ImportedRow {
    /// For an exam number that nobody in the class has: that number, the NIS "-" and no name.
    Student student;
    std::optional<QString> answers; ///< No value from a sheet of scores.
    IndicatorScores scores;

    bool hasStudent() const { return student.NIS != "-"; }
};

/// What a workbook has given.
struct Import {
    std::vector<ImportedRow> rows;
    /// What stood under `NOUJIAN` and cannot be an exam number, such as "-" or a remark.
    QStringList skipped;
};

/// Reads the whole worksheet and stages it in place of the test's earlier rows. One bad cell refuses it all.
OrRefusal<Import> importWorkbook(Database& db, const QString& FolderDatabase, const QString& KodeTes, Sheet sheet);

/// Stores the scores of the test's staged rows and uses those up, so that a remedial import counts only once.
OrRefusal<std::vector<ImportedRow>> scoreStagedRows(Database& db, const QString& KodeTes, Attempt attempt, QDate date,
                                                    const Progress& progress = {});

void discardStagedRows(Database& db, const QString& KodeTes);

} // namespace sorandi::scoring
