#pragma once

#include "domain/classes.h"
#include "domain/numbers.h"
#include "domain/semester.h"
#include "platform/record.h"
#include "reportcard/learning/words.h"

#include <QDate>

// What the older report card and its alumni copy read: the subject of a card row, the student's rows of the older
// per-class ledgers and comment tables, marks in words and the attitude predicates.

namespace sorandi {
class Database;
}

namespace sorandi::editions {

/// The older card and its alumni copy share their layout but differ in a few rules, each named where it applies.
enum class CardEdition { Older, Alumni };

/// The student whose older card is printed, and the class and semester it is printed for.
struct CardStudent {
    QString NIS;
    QString Namalengkap;
    SchoolClass schoolClass;
    QString Pararel;
    Semester semester = Semester::First;
};

/// The subject that stands on one row of the card, with its name on two print lines.
struct CardSubject {
    QString NamaMapel; ///< Empty when no subject of the catalogue carries the row.
    QString line1;
    QString line2;
    Number target; ///< No value when no subject carries the row.
};

/// The catalogue's column that holds a subject's row on the card of the class: "Kelas10", "JurusanIPA", ...
QString rowColumn(const SchoolClass& schoolClass);

/// The subject on row `row` (1 to 16) of the student's card. The older card always takes the class-10 target of the
/// first semester, as it was made for class 10; the alumni copy takes that of the semester, and an unset one counts
/// as 1, or on the class-10 skills row as the target of "Bahasa Asing".
CardSubject AmbilMataPelajaran(Database& db, const CardStudent& student, int row, CardEdition edition);

/// The student's row of each domain in one family of tables; no value for a row that is not there.
struct DomainRows {
    std::optional<Record> conceptRow;
    std::optional<Record> practiceRow;
    std::optional<Record> attitudeRow;

    bool complete() const { return conceptRow && practiceRow && attitudeRow; }
};

/// The student's rows of the older per-class ledgers of his class and semester.
DomainRows BukaLegger(Database& db, const CardStudent& student);

/// The student's row of the ledger of the year's final marks, which the alumni copy counts in the second semester.
std::optional<Record> BukaLedger(Database& db, const CardStudent& student);

/// The student's rows of the comment tables: on the older card the family that only it reads, on the alumni copy the
/// per-class comments of the portfolio editions. The two families are kept apart because two editions fill them.
DomainRows BukaKomentar(Database& db, const CardStudent& student, CardEdition edition);

/// A comment of a domain row: "-", the text for no comment, when the row or its value is missing.
QString commentOf(const std::optional<Record>& row, const QString& column);

/// 75 is "tujuh puluh lima", 100 "seratus"; the marks 0 to 9 have no words.
QString TerbilangLama(int mark);

/// The older card reads the letters "A" to "D", the alumni copy "Tg", "Ck", "Kr" and "Rd"; any other text has none.
reportcard::Predicate KeteranganAfektif(const QString& letter, CardEdition edition);

/// What heads and signs every page of the older card and of its alumni copy.
struct OlderCard {
    CardEdition edition = CardEdition::Older;
    CardStudent student;
    QString Namsek;
    QString NDS;
    QString NamaKasek;
    QString NipKasek;
    QString firstYear;  ///< The school year's first year, as typed.
    QString secondYear; ///< The alumni copy prints it as typed; the older card counts one on from the first.
    QString NoReg;      ///< The alumni copy's registration number.
    QString homeroom;
    QString NipWali;
    QString guardian; ///< Who signs for the family; empty when nobody is recorded.
    QDate date;
};

/// " 2006 /  2007": the school year as the cards print it.
QString olderSchoolYear(const OlderCard& card);

/// After "No.ID.Reg": the school's number and the registration number, on the older card with its own number and
/// the first year, "131234567890/257824/ 2006".
QString olderRegistrationLine(const OlderCard& card);

/// "X/1", "XIIPA/3", "XIIIPS/6": the class in roman figures, its programme and the semester counted through the years.
QString classAndSemesterLine(const SchoolClass& schoolClass, Semester semester);

/// The older card's own registration number: the number read from the NIS, the first year of the school year and the
/// addends of every registration number. Large student numbers need the 64 bits.
qint64 olderRegistrationNumber(const QString& NIS, int firstYear);

} // namespace sorandi::editions
