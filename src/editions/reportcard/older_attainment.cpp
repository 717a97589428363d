/*
 * Builds the rows of the attainment page in three forms: the older card's comments, the alumni
 * copy's comments, and a form with a verdict for each aspect. The public readers each work inside
 * one snapshot; commentRows serves both comment forms and also supplies the later rows of the
 * aspect form. A row number selects a column code, the code selects up to three domain comments,
 * and then row-specific rules close gaps or cut long texts. The two editions close gaps
 * differently, so a change to one must not be copied blindly to the other.
 */
#include "editions/reportcard/older_attainment.h"

#include "domain/bands.h"
#include "platform/database.h"

namespace sorandi::editions {
namespace {

// Row numbers count from 1 and index the code tables directly, which is why those tables have an
// unused entry 0. Rows 1 to 7 are printed for every class.
constexpr int completeRows = 16;
constexpr int rowsOfEveryClass = 7;

/// The comment column of each row after the first, in the fixed order of the older catalogue.
const QString rowCodes[completeRows + 1] = {"",    "",    "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej",
                                            "Geo", "Eko", "Sos", "Fis", "Kim", "Bio", "Tik", "Ket"};

QString attainmentLabel(int number)
{
    // Only row 1 is padded with a space: " 1.", then "02." and so on.
    return number == 1 ? " 1." : zeroPadded(number, 2) + ".";
}

/// Row 16 tells of the skills subject, or of the foreign language where the concept row has no skills comment.
QString commentColumn(int number, const DomainRows& comments)
{
    if (number != completeRows || !comments.conceptRow)
        return rowCodes[number];
    // A missing or empty value switches to "Asg", but a stored "-" counts as a comment and keeps
    // "Ket". Without a concept row the test above has already settled on "Ket".
    const std::optional<QString> skills = (*comments.conceptRow)["Ket"].optionalText();
    return !skills || skills->isEmpty() ? "Asg" : "Ket";
}

/// The first two lines always take their room; the third only when it says something.
QStringList threeLines(const QString& first, const QString& second, const QString& third)
{
    // A "-" in the first two places stays in the list, so the second line can still stand beside
    // the target.
    QStringList lines = {first, second};
    if (third != "-")
        lines << third;
    return lines;
}

QStringList commentLines(int number, const DomainRows& comments)
{
    // Three blanks and not "-": the row keeps the height of three lines with nothing to read, and
    // its code in rowCodes is never used.
    if (number == 1)
        return {" ", " ", " "};
    const QString column = commentColumn(number, comments);
    QString first = commentOf(comments.conceptRow, column);
    QString second = commentOf(comments.practiceRow, column);
    QString third = commentOf(comments.attitudeRow, column);
    // Row 7 alone may also move its second comment up to the first place. This must come before
    // the next step, which then fills the gap it opens: "-", "B", "C" becomes "B", "-", "C" and
    // then "B", "C".
    if (number == rowsOfEveryClass && first == "-")
        first = std::exchange(second, "-");
    // For every row from 2 on, "A", "-", "C" becomes "A", "C", and threeLines drops the freed
    // third line.
    if (second == "-")
        second = std::exchange(third, "-");
    return threeLines(first, second, third);
}

/// The alumni copy's columns of rows 8 to 13 follow the programme; rows 14 to 16 are the same for every class.
QString alumniColumn(int number, const SchoolClass& schoolClass)
{
    const Programme programme = schoolClass.programme;
    const bool science = programme == Programme::IPA;
    const bool language = programme == Programme::IPB;
    // A class of neither programme takes the last choice in rows 8 to 11. In class 10 that gives
    // Sej, Geo, Eko, Sos, Fis, Kim, the same as rowCodes.
    switch (number) {
    case 8:
        return science ? "Geo" : "Sej";
    case 9:
        return science ? "Fis" : language ? "Ant" : "Geo";
    case 10:
        return science ? "Kim" : language ? "Sas" : "Eko";
    case 11:
        return science ? "Bio" : language ? "Asg" : "Sos";
    // Rows 12 and 13 depend on the grade, not on the programme.
    case 12:
        return schoolClass.grade == 10 ? "Fis" : "Tik";
    case 13:
        return schoolClass.grade == 10 ? "Kim" : "Ket";
    default:
        return rowCodes[number];
    }
}

/// A long concept comment cut at fixed characters, mid-word: what lies beyond the last cut is not printed.
QStringList slices(const QString& comment, int lastLength)
{
    // Always three entries. A comment of 200 characters gives 80, 80 and 40; one of 50 gives
    // itself and two empty strings, because mid() past the end is empty.
    return {comment.mid(0, 80), comment.mid(80, 80), comment.mid(160, lastLength)};
}

QStringList alumniLines(int number, const SchoolClass& schoolClass, const DomainRows& comments)
{
    // Differs from rowCodes in row 1, which has a code here because the alumni copy prints a
    // comment in it.
    static const QString firstCodes[] = {"", "Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas"};
    const QString column = number <= rowsOfEveryClass ? firstCodes[number] : alumniColumn(number, schoolClass);
    const QString skills = commentOf(comments.conceptRow, "Ket");
    // Here "-" does count as no skills comment, unlike in commentColumn, and only class 10 changes
    // to the foreign language.
    const bool foreignLanguage = number == completeRows && schoolClass.grade == 10 && skills == "-";
    const QString code = foreignLanguage ? "Asg" : column;
    QString first = commentOf(comments.conceptRow, code);
    QString second = commentOf(comments.practiceRow, code);
    QString third = commentOf(comments.attitudeRow, code);
    switch (number) {
    case 1:
        // The third line joins two domains: characters 160 to 219 of the concept comment, a space,
        // and the first 30 characters of the practice comment. A missing practice comment still
        // adds its "-".
        return {first.mid(0, 80), first.mid(80, 80), first.mid(160, 60) + " " + second.left(30)};
    case 2:
    case 5:
    case 6:
        // These rows print the concept comment alone; practice and attitude are not used.
        return slices(first, 80);
    case rowsOfEveryClass:
        // Both later comments move up together: "-", "B", "C" becomes "B", "C". When the first
        // says something nothing moves, so "A", "-", "C" keeps its gap, unlike on the older card.
        if (first == "-") {
            first = std::exchange(second, third);
            third = "-";
        }
        break;
    case completeRows:
        // The same shift as in row 7, but not when the row has changed to the foreign language.
        if (!foreignLanguage && first == "-") {
            first = std::exchange(second, third);
            third = "-";
        }
        break;
    default:
        // The remaining rows close only a gap in the second place; a "-" in the first stays.
        if (second == "-")
            second = std::exchange(third, "-");
    }
    return threeLines(first, second, third);
}

/// The comment rows `first` to `last` of the edition's page, from the student's stored comments.
std::vector<OlderAttainmentRow> commentRows(Database& db, const CardStudent& student, CardEdition edition, int first,
                                            int last)
{
    // Read once, since all rows draw on the same three comment rows.
    const DomainRows comments = BukaKomentar(db, student, edition);
    const bool alumni = edition == CardEdition::Alumni;
    std::vector<OlderAttainmentRow> rows;
    // Both ends are included. The extra space above a row begins at row 14 on the alumni copy and
    // at row 12 on the older card.
    for (int number = first; number <= last; ++number)
        rows.push_back(
            {.label = alumni ? zeroPadded(number, 2) + "." : attainmentLabel(number),
             .subject = AmbilMataPelajaran(db, student, number, edition),
             .lines = alumni ? alumniLines(number, student.schoolClass, comments) : commentLines(number, comments),
             .setOff = number >= (alumni ? 14 : 12)});
    return rows;
}

} // namespace

OlderAttainment readAlumniAttainment(Database& db, const CardStudent& student)
{
    return db.snapshot([&] {
        return OlderAttainment{.edition = CardEdition::Alumni,
                               .rows = commentRows(db, student, CardEdition::Alumni, 1, completeRows),
                               .complete = true};
    });
}

namespace {

/// The verdict beside each aspect: the mastery text of the mean in the aspect's column of the concept ledger, which
/// counts the aspects from 1.
QStringList aspectVerdicts(const std::optional<Record>& ledger, const QString& code, const QStringList& aspects,
                           Number target)
{
    QStringList verdicts;
    for (int aspect = 1; aspect <= aspects.size(); ++aspect) {
        const QString column = code + QString::number(aspect);
        // The column is checked before it is read, as a ledger need not have one for every aspect.
        // "Ind" with aspect 3 asks for "Ind3"; without it the mean is empty and the verdict "-",
        // so the verdicts stay level with the aspects.
        const Number mean = ledger && ledger->has(column) ? (*ledger)[column].number() : std::nullopt;
        verdicts << KesimpulanKetuntasan(mean, target);
    }
    return verdicts;
}

} // namespace

OlderAttainment readAspectAttainment(Database& db, const CardStudent& student, CardEdition edition)
{
    struct AspectRow {
        QString code;
        QStringList aspects;
    };
    const bool alumni = edition == CardEdition::Alumni;
    // The position is the row number less one, and an aspect's place in its list is its ledger
    // column: "Kalkulus" is fifth and reads Mat5. Reordering the names would put them beside other
    // means.
    const AspectRow aspectRows[rowsOfEveryClass] = {
        {"Agm", {"Pengetahuan", alumni ? "Praktik" : "Praktek"}},
        {"Wna", {"Penguasaan Konsep", "Praktek"}},
        {"Ind", {"Mendengarkan", "Berbicara", "Membaca", "Menulis"}},
        {"Eng", {"Mendengarkan", "Berbicara", "Membaca", "Menulis"}},
        {"Mat", {"Ajabar", "Geometri dan Pengukuran", "Peluang dan Statistik", "Trigonometri", "Kalkulus"}},
        {"Sen", {"Apresiasi", "Kreasi"}},
        {"Jas", {"Permainan dan Olahraga", "Pengembangan", "Uji Diri dan Senam", "Ritmik", "Olahraga Pilihan"}},
    };
    return db.snapshot([&] {
        const std::optional<Record> ledger = BukaLegger(db, student).conceptRow;
        OlderAttainment page{.edition = edition, .complete = student.schoolClass.grade == 10, .aspects = true};
        for (int number = 1; number <= rowsOfEveryClass; ++number) {
            const AspectRow& row = aspectRows[number - 1];
            OlderAttainmentRow printed{.label = " " + QString::number(number) + ".",
                                       .subject = AmbilMataPelajaran(db, student, number, edition),
                                       .lines = row.aspects,
                                       .setOff = number > 1};
            // Filled in afterwards because it needs the target of the subject just read.
            printed.verdicts = aspectVerdicts(ledger, row.code, row.aspects, printed.subject.target);
            page.rows.push_back(printed);
        }
        // Depends on the grade alone, so an alumni copy in this form also ends at row 7 outside
        // class 10.
        if (page.complete) {
            const std::vector<OlderAttainmentRow> comments =
                commentRows(db, student, edition, rowsOfEveryClass + 1, completeRows);
            page.rows.insert(page.rows.end(), comments.begin(), comments.end());
        }
        return page;
    });
}

OlderAttainmentRow KetercapaianLeggerBaris08(Database& db, const CardStudent& student)
{
    return db.snapshot([&] {
        OlderAttainmentRow row{.label = "08.",
                               .subject = AmbilMataPelajaran(db, student, 8, CardEdition::Older),
                               .lines = {"Penguasaan Konsep", "Keterampilan Sejarah"},
                               .setOff = true};
        // The two lines above decide how many columns are read: Sej1 and Sej2.
        row.verdicts = aspectVerdicts(BukaLegger(db, student).conceptRow, "Sej", row.lines, row.subject.target);
        return row;
    });
}

OlderAttainment readOlderAttainment(Database& db, const CardStudent& student)
{
    return db.snapshot([&] {
        const bool complete = student.schoolClass.grade == 10;
        // The edition is left at its default, Older. Class 10 gets rows 1 to 16, the others 1 to
        // 7.
        return OlderAttainment{
            .rows = commentRows(db, student, CardEdition::Older, 1, complete ? completeRows : rowsOfEveryClass),
            .complete = complete};
    });
}

QString KesimpulanKetuntasan(Number mark, Number target)
{
    static constexpr MasteryTexts texts = {
        "Ketuntasan tercapai dengan sangat memuaskan.", "Ketuntasan tercapai dengan memuaskan.",
        "Standar Ketuntasan minimal tercapai.",         "Standar Ketuntasan minimal kurang tercapai.",
        "Standar Ketuntasan minimal belum tercapai.",   "Standar Ketuntasan minimal tidak tercapai.",
        "GAGAL.",                                       "-",
    };
    // A mark outside the bands still gives a text, so that aspectVerdicts has an entry for each
    // aspect.
    return masteryText(mark, target, texts).value_or("-");
}

} // namespace sorandi::editions
