/*
 * Writes the rows of a test's school straight into its database and hands back the records and
 * keys that later calls need. A teacher goes into a duty, a duty into analyse() and planTest(),
 * and the resulting test code goes with a student into score(). The inserting methods lay out
 * default columns and let insert() put the caller's `more` over them. Default codes come from
 * nextNumber(), which counts the rows already present, so the order of calls decides the numbers.
 * The junior-high methods form a parallel path with its own codes and columns.
 */
#include "support/school_builder.h"

#include "domain/columns.h"
#include "domain/dates.h"
#include "domain/numbers.h"
#include "domain/older_types.h"
#include "domain/tables.h"

namespace sorandi::test {
namespace {

QString orElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

/// `values`, with `more` replacing or adding columns.
Assignments merged(Assignments values, const Assignments& more)
{
    // The later value wins, so the order of the arguments decides which side overrides the other.
    for (const Assignment& added : more)
        assign(values, added.column, added.value);
    return values;
}

// Each column keeps its name, so this only serves pairs of tables that call the column the same.
Assignments copied(const Record& row, const QStringList& columns)
{
    Assignments values;
    for (const QString& column : columns)
        values.push_back({column, row[column]});
    return values;
}

Assignments identity(const Student& student)
{
    return {
        {"NIS", student.NIS}, {"NoPeserta", student.NoPeserta}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel}};
}

// Standards of 70 and 80 give a `JumlahInd` of 2, a `Kompetensi` of 75 and two pairs of numbered
// columns, counted from 1.
Assignments indicatorColumns(const std::vector<double>& standards)
{
    Assignments values = {{"JumlahInd", standards.size()}, {"Kompetensi", mean(standards)}};
    int indicator = 0;
    for (const double standard : standards) {
        ++indicator;
        values.push_back({numberedColumn("Ind", indicator), QString("Indikator %1").arg(indicator)});
        values.push_back({numberedColumn("SKBM", indicator), standard});
    }
    return values;
}

} // namespace

// The condition "1" holds for every row, so this changes the header row that is already there and
// adds none.
void SchoolBuilder::nameSchool(const SchoolOptions& options)
{
    const Assignments values = {
        {"Namsek", options.Namsek},     {"Kota", options.Kota}, {"NamaKasek", options.NamaKasek},
        {"NipKasek", options.NipKasek}, {"NDS", options.NDS},   {"PIN", options.PIN}};
    m_db.update("kop", merged(values, options.more), "1");
}

void SchoolBuilder::nameSubject(int NoMP, const QString& name)
{
    const QString description = NoMP == SubjectNumber::LocalContent ? "Muatan Lokal" : "-";
    m_db.update("MataAjaran", {{"NamaMapel", name}, {"Keterangan", description}}, "NoMP = ?", {NoMP});
    // The aspects are tied to the subject by its `Ekstensi`, not by `NoMP`, so the code is looked
    // up first. An unknown `NoMP` makes value() throw.
    m_db.update("Aspek", {{"NamaMP", name}}, "Ekstensi = ?", {findSubject(m_db, NoMP).value().Ekstensi});
}

// Text and code change together because addDuty() takes both from the subject. Call this before
// addDuty(): a duty added earlier keeps the former code in its own rows. A text that is no variant
// of the subject throws before anything is written.
void SchoolBuilder::chooseVariant(int NoMP, const QString& text)
{
    m_db.update("MataAjaran", {{"Keterangan", text}, {"Ekstensi", variantCode(NoMP, text).value()}}, "NoMP = ?",
                {NoMP});
}

// A teacher with a given NIP counts as well: after one such teacher in an empty table, the next
// default is "G2". The name is built from the final NIP, whether given or made.
Teacher SchoolBuilder::addTeacher(const TeacherOptions& options)
{
    const QString NIP = orElse(options.NIP, QString("G%1").arg(nextNumber("dataguru")));
    const Teacher teacher{NIP, orElse(options.NamaGuru, "GURU " + NIP)};
    insert("dataguru", {{"NIP", NIP}, {"NamaGuru", teacher.NamaGuru}, {"Kepegawaian", options.Kepegawaian}},
           options.more);
    return teacher;
}

Duty SchoolBuilder::addDuty(const DutyOptions& options)
{
    const Subject subject = findSubject(m_db, options.subject).value();
    const bool isReligion = subject.NoMP == SubjectNumber::Religion;
    // For a group, `NamaMP` is the activity, so analysis rows and tests made from the duty carry
    // that name. For religion, the code comes from the chosen religion and not from the subject.
    // The first duty in an empty table becomes "MP00001".
    const Duty duty{
        .KodeMP = "MP" + zeroPadded(nextNumber("matapel"), 5),
        .teacher = options.teacher ? *options.teacher : addTeacher(),
        .subject = subject,
        .NamaMP = subject.isGroup() ? options.activity : subject.NamaMapel,
        .Ekstensi = isReligion ? variantCode(subject.NoMP, options.religion).value() : subject.Ekstensi,
        .Kelas = options.Kelas,
    };
    // Here `NamaMP` is the subject's own name even for a group; the activity is stored in the
    // EksKul row below. The same row also serves as the base of the religion, variant or activity
    // row.
    const Assignments row = {{"KodeMP", duty.KodeMP},
                             {"NIP", duty.teacher.NIP},
                             {"NamaGuru", duty.teacher.NamaGuru},
                             {"NamaMP", subject.NamaMapel},
                             {"Kelas", duty.Kelas},
                             {"Ekstensi", duty.Ekstensi},
                             {"Konsep", "-"}};
    insert("matapel", row);
    // At most one of these rows is added, and a plain subject such as physics gets none. The
    // variant's name is read from the subject's `Keterangan`, which is why chooseVariant() has to
    // come first.
    if (isReligion) {
        insert("Agama", row, {{"namaAgm", options.religion}, {"TA", KodeTA}});
    } else if (!variantsOf(subject.NoMP).empty()) {
        insert("Keterampilan", row, {{"namaKet", subject.Keterangan}, {"TA", KodeTA}});
    } else if (subject.isGroup()) {
        // Counted per group and class before the row goes in, so a group's second activity in
        // class 10 gets a `TND` of 2, while its first in class 11 gets 1.
        const int slot = nextNumber("EksKul", "NamaMP = ? AND Kelas = ?", {subject.NamaMapel, duty.Kelas});
        insert("EksKul", row, {{"NamaEksKul", options.activity}, {"TND", slot}, {"TA", KodeTA}});
    }
    if (!options.password.isEmpty())
        insert("matapelpwd", {{"KodeMP", duty.KodeMP}, {"Password", options.password}});
    return duty;
}

QString SchoolBuilder::addHomeroomDuty(const HomeroomOptions& options)
{
    // The codes count the rows of mataBK alone, so they run independently of the "MP" codes of
    // addDuty().
    const QString KodeBK = "BK" + zeroPadded(nextNumber("mataBK"), 5);
    const Teacher teacher = options.teacher ? *options.teacher : addTeacher();
    insert("mataBK", {{"KodeBK", KodeBK},
                      {"NIP", teacher.NIP},
                      {"NamaGuru", teacher.NamaGuru},
                      {"NamaMP", options.NamaMP},
                      {"Kelas", options.Kelas}});
    if (!options.password.isEmpty())
        insert("mataBKpwd", {{"KodeBK", KodeBK}, {"Password", options.password}});
    return KodeBK;
}

Student SchoolBuilder::addStudent(const StudentOptions& options)
{
    const QString NIS = orElse(options.NIS, QString::number(1000 + nextNumber("dataprisiswa")));
    Assignments row = {
        {"NIS", NIS},
        {"Namalengkap", orElse(options.Namalengkap, "SISWA " + NIS)},
        {"Kelas", options.Kelas},
        {"Pararel", options.Pararel},
        {"kelamin", "Perempuan"},
        {"Tmplahir", "MERBALIN"},
        {"Tgllahir", QDate(1991, 3, 5)},
        {"Agama", "Islam"},
        {"Status", "Asuh"},
    };
    // `NoUrut` runs through the whole class and `NoAbsen` through one group of it. After "1A01001"
    // and "1A02002", the first student of group B in class 10 is "1B01003". Students whose
    // `NoPeserta` is "-" are left out of both counts, so an uncoded student uses up no number.
    if (options.coded) {
        const int NoUrut = nextNumber("dataprisiswa", "NoPeserta <> '-' AND Kelas = ?", {options.Kelas});
        const int NoAbsen = nextNumber("dataprisiswa", "NoPeserta <> '-' AND Kelas = ? AND Pararel = ?",
                                       {options.Kelas, options.Pararel});
        const QString NoPeserta = QString::number(findClass(options.Kelas).value().NomorKelas) + options.Pararel +
                                  zeroPadded(NoAbsen, 2) + zeroPadded(NoUrut, 3);
        row = merged(row, {{"NoAbsen", NoAbsen}, {"NoUrut", NoUrut}, {"NoPeserta", NoPeserta}});
    }
    // The student is read back after the insert so that columns replaced through `more`, such as
    // another `Kelas`, also reach the rows of addStudentRows(). The lookup uses the NIS worked out
    // above, so set a special one in `options.NIS`, not in `more`.
    return m_db.transaction([&] {
        insert("dataprisiswa", row, options.more);
        const Student student = findStudent(m_db, NIS).value();
        addStudentRows(student);
        return student;
    });
}

// set() only updates, so the rows made here are what lets a test fill in results later. The detail
// rows start with the NIS alone; the result rows also carry the student's class, codes and year.
void SchoolBuilder::addStudentRows(const Student& student)
{
    for (const QString& table : studentDetailTables())
        insert(table, {{"NIS", student.NIS}});
    for (const StudentTable& table : studentTables()) {
        Assignments labels = {{"TA", KodeTA}};
        // Tables without a semester get no `Semester` column in the statement.
        if (table.semester)
            labels.push_back({"Semester", semesterCode(*table.semester)});
        insert(table.name, identity(student), labels);
    }
}

ParentKeys SchoolBuilder::addParents(const ParentOptions& options)
{
    // Father and mother are counted in separate tables, so the first pair is "OT00000001" and
    // "IB00000001". The numbers drift apart if a test adds rows to only one of the tables.
    const ParentKeys keys{"OT" + zeroPadded(nextNumber("dataortu"), 8), "IB" + zeroPadded(nextNumber("dataibu"), 8)};
    const Assignments both = {{"Hidup", "Masih Hidup"}, {"Ampu", options.children.size()}};
    insert("dataortu", merged(both, {{"KTP", keys.father}, {"Nama", options.father}, {"TND", "PA"}}),
           options.moreOfFather);
    insert("dataibu", merged(both, {{"KTP", keys.mother}, {"Nama", options.mother}, {"KTPAyah", keys.father}}),
           options.moreOfMother);
    // The children must already be in the register, since set() throws for a student without a
    // row. The father's key serves as family key and guardian too.
    for (const Student& child : options.children)
        set("dataprisiswa", child,
            {{"IDOrtu", keys.father}, {"Ayah", keys.father}, {"Ibu", keys.mother}, {"Wali", keys.father}});
    return keys;
}

void SchoolBuilder::set(const QString& table, const Student& student, const Assignments& values)
{
    // An update that meets no row would otherwise pass unnoticed and leave the test checking old
    // values. A student from addJuniorStudent(), for one, has no result rows, so setting a result
    // for him throws.
    if (m_db.update(table, values, "NIS = ?", {student.NIS}) == 0)
        throw RowGone();
}

void SchoolBuilder::analyse(const Duty& duty, const AnalysisOptions& options)
{
    Assignments row = {
        {"NamaMP", duty.NamaMP},
        {"Ekstensi", duty.Ekstensi},
        {"Kelas", classKey(duty.subject, duty.Kelas)},
        {"Semester", semesterCode(options.semester)},
        {"NoSK", options.NoSK},
        {"UraianSK", options.SK},
        {"NoKD", options.NoKD},
        {"UraianKD", options.KD},
        {"Norut", options.NoKD},
        {"RuangLingkup", "Lingkup"},
        {"Topik", "Topik"},
    };
    int indicator = 0;
    // One row is reused for all indicators, with only these columns replaced each time. Standards
    // of 70 and 80 write two rows: "Indikator 1" with 70 in all seven ratings and "Indikator 2"
    // with 80. Since the ratings are equal, their mean is the standard itself. An empty list
    // writes nothing.
    for (const double standard : options.standards) {
        assign(row, "Indikator", QString("Indikator %1").arg(++indicator));
        for (const char* rating :
             {"Kompleksitas", "Peraga", "Laboratorium", "Pustaka", "KompetensiGuru", "Intake", "TargetSKBM"})
            assign(row, rating, standard);
        insert("SKBM", row, options.more);
    }
}

QString SchoolBuilder::planTest(const Duty& duty, const TestOptions& options)
{
    const bool isAttitude = options.type == TestType::Attitude;
    const QString KodeTes = orElse(options.KodeTes, "T" + zeroPadded(nextNumber("tesehb"), 2));
    const QString KD = orElse(options.KD, isAttitude ? attitudeLevels().first() : "KD 1");
    const std::vector<Aspect> aspects = aspectsOf(m_db, duty.Ekstensi);
    // `NoKD` follows the text of `KD`: when that names an attitude level, the level's number
    // replaces `options.NoKD`. Two standards with three items each make a `JumlahSoal` of 6.
    const Assignments header = {
        {"KodeTes", KodeTes},
        {"KodeMP", duty.KodeMP},
        {"NIP", duty.teacher.NIP},
        {"NamaGuru", duty.teacher.NamaGuru},
        {"NamaMP", duty.NamaMP},
        {"Ekstensi", duty.Ekstensi},
        {"Kelas", duty.Kelas},
        {"Semester", semesterCode(options.semester)},
        {"TanggalTest", numericDate(options.date)},
        {"Tipe", testTypeText(options.type)},
        {"JenisTagihan", "Ulangan Harian"},
        {"BentukTes", orElse(options.form, testForms(options.type).first())},
        {"Aspek", orElse(options.aspect, aspects.empty() ? "-" : aspects.front().Aspek)},
        {"NoSK", options.NoSK},
        {"SK", options.SK},
        {"NoKD", findAttitudeLevel(KD).value_or(options.NoKD)},
        {"KD", KD},
        {"RL", "Lingkup"},
        {"Topik", "Topik"},
        {"JumlahSoal", std::ssize(options.standards) * options.itemsPerIndicator},
        {"TND", isAttitude ? "AF" : "NA"},
    };
    // Only the values become 0; the number of indicators stays, so the header and the items still
    // agree on it.
    const std::vector<double> standards = isAttitude ? std::vector(options.standards.size(), 0.0) : options.standards;
    // The header goes in first because addItems() reads it back.
    m_db.transaction([&] {
        insert("tesehb", merged(header, indicatorColumns(standards)), options.more);
        addItems(KodeTes, options.itemsPerIndicator);
    });
    return KodeTes;
}

void SchoolBuilder::addItems(const QString& KodeTes, int itemsPerIndicator)
{
    using namespace TestForm;
    // Reading the stored header lets `more` of planTest() change the items as well, for instance
    // through `BentukTes` or `JumlahSoal`.
    const Record header = m_db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes}).value();
    const QString form = header["BentukTes"].text();
    const bool isRightOrWrong = form == MultipleChoice || form == TrueFalseEssay || form == ChecklistPractice;
    // Items are dealt to the indicators in blocks: with three per indicator, items 1 to 3 belong
    // to indicator "1" and items 4 to 6 to "2". As a divisor, `itemsPerIndicator` must not be 0
    // when the header has items.
    for (int item = 0; item < header["JumlahSoal"].integer(); ++item)
        insert("datates", copied(header, {"KodeTes", "KodeMP", "NamaMP", "TanggalTest", "Kelas", "Semester"}),
               {{"NoSoal", item + 1},
                {"NoInd", QString::number(item / itemsPerIndicator + 1)},
                {"KunciTes", form == MultipleChoice ? "A" : "-"},
                {"SkorMax", isRightOrWrong ? 1 : 4}});
}

void SchoolBuilder::score(const QString& KodeTes, const Student& student, const std::vector<double>& indicatorScores,
                          const Assignments& more)
{
    // The class of the test picks the table, not the class of the student.
    const Record header = m_db.first("SELECT Kelas FROM tesehb WHERE KodeTes = ?", {KodeTes}).value();
    scoreInto(scoreTable(findClass(header["Kelas"].text()).value()), KodeTes, student, indicatorScores, more);
}

void SchoolBuilder::scoreInto(const QString& table, const QString& KodeTes, const Student& student,
                              const std::vector<double>& indicatorScores, const Assignments& more)
{
    const Record header = m_db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes}).value();
    // The stored type decides how the scores are combined, and it is compared with the text that
    // planTest() writes; planJuniorTest() stores olderTypeCode() instead.
    const bool isAttitude = header["Tipe"] == testTypeText(TestType::Attitude);
    Assignments row =
        copied(header, {"KodeMP", "KodeTes", "NamaMP", "Ekstensi", "Semester", "Aspek", "SK", "KD", "RL", "Topik"});
    // The class and group come from the student, as they are not among the columns copied from the
    // test.
    row = merged(row, identity(student));
    row = merged(row, {{"Nama", student.Namalengkap},
                       {"TipeTes", header["Tipe"]},
                       {"Tanggal", parseDate(header["TanggalTest"].text())},
                       {"Tagihan", "Perdana"},
                       {"NilaiKomp", isAttitude ? RerataPositif(indicatorScores) : mean(indicatorScores)}});
    // Scores of 60 and 80 in a concept test give a `NilaiKomp` of 70, with 60 and 80 in the
    // numbered columns 1 and 2. The count of scores is not matched against the test's indicators.
    int indicator = 0;
    for (const double indicatorScore : indicatorScores)
        row.push_back({numberedColumn("NilaiKomp", ++indicator), indicatorScore});
    insert(table, row, more);
}

Student SchoolBuilder::addJuniorStudent(const JuniorStudentOptions& options)
{
    // Three counts are in use: the whole register for the NIS, the class for the running number
    // and the group for the roll number. If two students of 8A are the only ones so far, the first
    // of 8B becomes "J03" with "2B01003".
    const int number = nextNumber("dataprisiswa", "Kelas = ?", {options.Kelas});
    const QString NIS = orElse(options.NIS, "J" + zeroPadded(nextNumber("dataprisiswa"), 2));
    const int NoAbsen = nextNumber("dataprisiswa", "Kelas = ? AND Pararel = ?", {options.Kelas, options.Pararel});
    const QString NoPeserta =
        orElse(options.NoPeserta, QString::number(findJuniorClass(options.Kelas).value().NomorKelas) +
                                      options.Pararel + zeroPadded(NoAbsen, 2) + zeroPadded(number, 3));
    insert("dataprisiswa", {{"NIS", NIS},
                            {"Namalengkap", orElse(options.Namalengkap, "SISWA " + NIS)},
                            {"Kelas", options.Kelas},
                            {"Pararel", options.Pararel},
                            {"NoPeserta", NoPeserta},
                            {"kelamin", "Laki-laki"},
                            {"Agama", "Islam"}});
    return findStudent(m_db, NIS).value();
}

QString SchoolBuilder::planJuniorTest(const JuniorTestOptions& options)
{
    // planTest() writes to the same table, so its tests count too: after "T01" the next default
    // here is "J02". No duty is needed, as `KodeMP` is taken from the options as it stands, and no
    // items are written.
    const QString KodeTes = orElse(options.KodeTes, "J" + zeroPadded(nextNumber("tesehb"), 2));
    const bool isAttitude = options.type == TestType::Attitude;
    insert("tesehb",
           {{"KodeTes", KodeTes},
            {"KodeMP", options.KodeMP},
            {"NamaMP", options.NamaMP},
            {"Ekstensi", options.Ekstensi},
            {"Kelas", options.Kelas},
            {"Semester", semesterCode(options.semester)},
            {"TanggalTest", numericDate(options.date)},
            {"Tipe", olderTypeCode(options.type)},
            {"JenisTagihan", "Ulangan Harian"},
            {"Aspek", options.aspect},
            {"KD", options.KD},
            {"JumlahInd", 1},
            {"Kompetensi", isAttitude ? 0.0 : options.Kompetensi},
            {"TND", "OK"}},
           options.more);
    return KodeTes;
}

void SchoolBuilder::scoreJunior(const QString& KodeTes, const Student& student, double score, const Assignments& more)
{
    const Record header = m_db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes}).value();
    Assignments row = copied(header, {"KodeMP", "KodeTes", "NamaMP", "Ekstensi", "Semester", "Aspek", "KD", "Kelas"});
    // The student's class replaces the one copied from the test. With a single indicator, its
    // score and the score of the test are the same number.
    row = merged(row, {{"NIS", student.NIS},
                       {"NoPeserta", student.NoPeserta},
                       {"Nama", student.Namalengkap},
                       {"Kelas", student.Kelas},
                       {"Pararel", student.Pararel},
                       {"TipeTes", header["Tipe"]},
                       {"TND", header["Ekstensi"]},
                       {"Tanggal", parseDate(header["TanggalTest"].text())},
                       {"Tagihan", "Perdana"},
                       {"NilaiKomp1", score},
                       {"NilaiKomp", score}});
    // Junior classes are tried first, then the others; a class found in neither makes value()
    // throw. Unlike score(), this goes by the student's class.
    const std::optional<SchoolClass> schoolClass = findJuniorClass(student.Kelas);
    insert(scoreTable(schoolClass ? *schoolClass : findClass(student.Kelas).value()), row, more);
}

void SchoolBuilder::insert(const QString& table, const Assignments& values, const Assignments& more)
{
    // `more` is merged last, which is what lets a caller override a builder's column.
    m_db.insert(table, merged(values, more));
}

int SchoolBuilder::nextNumber(const QString& table, const QString& condition, const Parameters& parameters)
{
    // Call this before inserting the row it numbers, or the result is one too high. The default
    // condition "1" counts the whole table, and an empty one gives 1. Table and condition become
    // part of the SQL text, so values belong in `parameters`.
    return m_db.scalar("SELECT COUNT(*) FROM " + table + " WHERE " + condition, parameters).integer() + 1;
}

} // namespace sorandi::test
