/*
 * Composes the comments on the parts of a subject and writes them into the per-class comment
 * tables. The three operations that take a Database differ only in the test type and share
 * compose, which walks the comment rows, finds each student's ledger row by NIS and hands it to
 * the builder for religion, civics, mathematics or an activity. A Composer gives the builders
 * their words, so that they need not know the scale: concept and practice are measured against the
 * target, attitude on its fixed scale. KomentarMinatHuruf and KomentarMinat stand apart and word a
 * single attitude value without touching a table.
 */
#include "editions/portfolio/sub_area_comments.h"

#include "domain/bands.h"
#include "domain/classes.h"
#include "domain/older_tables.h"
#include "domain/subjects.h"

namespace sorandi::editions {
namespace {

// These finish a phrase such as "Penerapan ", hence the small letters and the full stop. As in the
// lists below, the place decides the band.
constexpr MasteryTexts conceptWords = {
    "sempurna.", "baik sekali.", "sudah tercapai.", "kurang memuaskan.", "belum tercapai.", "tidak tercapai.",
    "gagal.",    "-",
};
constexpr MasteryTexts practiceWords = {
    "sangat memuaskan.", "cukup memuaskan.", "sudah tercapai.", "kurang tercapai.", "belum tercapai.",
    "tidak tercapai.",   "gagal tercapai.",  "-",
};
// Only the two best bands add a remark to the civics sentence; the five below them hold just a
// blank, and the last has "-".
constexpr MasteryTexts conceptClosingWords = {"Sempurna.", "Istimewa.", " ", " ", " ", " ", " ", "-"};
constexpr MasteryTexts practiceClosingWords = {"Sempurna.", "Sangat mahir.", " ", " ", " ", " ", " ", "-"};
// Complete sentences, as an activity has one value and no parts to be named.
constexpr MasteryTexts conceptActivitySentences = {
    "Pemahamannya sangat baik terhadap setiap penyelenggaraan kegiatan.",
    "Pemahamannya cukup baik pada hampir semua kegiatan ekstra ini.",
    "Pemahamannya sudah mencapai kompetensi minimal yang dipersyaratkan.",
    "Pemahaman dan pengetahuannya terhadap kegiatan ini kurang memuaskan.",
    "Pemahaman minimal pada penyelenggaraan kegiatan ini belum tercapai.",
    "Pemahaman minimal pada penyelenggaraan kegiatan ini tidak tercapai.",
    "Pencapaian kompetensi minimal masih gagal.",
    "-",
};
constexpr MasteryTexts practiceActivitySentences = {
    "Kemahirannya mempraktikkan setiap kegiatan sangat terampil,tepat,cermat.",
    "Kemahirannya berpraktik pada hampir setiap kegiatan sangat memuaskan.",
    "Kemahirannya mempraktikkan kegiatan sudah mencapai keterampilan dasar.",
    "Keterampilan praktik penyelenggaraan kegiatan ini kurang tercapai.",
    "Keterampilan praktik penyelenggaraan kegiatan ini belum tercapai.",
    "Tidak terampil dalam penyelenggaraan praktik kegiatan ini.",
    "GAGAL dalam mencapai tingkat keterampilan dasar yang ditargetkan.",
    "-",
};

/// The word of an attitude sub-area, turning above 3.5; an empty one off the scale.
QString KataSikap(double value)
{
    // Tested from the top, so where two bands overlap the higher wins: 3.55 is "sangat baik.",
    // while 3.5 is not above 3.5 and gives "cukup baik.". In the same way 2.5 gives "kurang." and
    // 1.5 "tidak tampak.".
    if (value == 0)
        return "-";
    if (value <= 4 && value > 3.5)
        return "sangat baik.";
    if (value < 3.6 && value > 2.5)
        return "cukup baik.";
    if (value < 2.6 && value > 1.5)
        return "kurang.";
    if (value < 1.6 && value > 0)
        return "tidak tampak.";
    return {};
}

/// An activity's interest, turning at 3.6.
QString KomentarMinatKegiatan(double value)
{
    // The bands meet without overlapping. 3.55 falls in the second one here, although KataSikap
    // puts it in its first, so the two must not be merged. A negative value or one above 4 gives
    // an empty text.
    if (value == 0)
        return "-";
    if (value >= 3.6 && value <= 4)
        return "Minatnya sangat baik terhadap semua penyelenggaraan kegiatan.";
    if (value >= 2.6 && value < 3.6)
        return "Minatnya cukup baik terhadap hampir semua penyelenggaraan kegiatan.";
    if (value >= 1.6 && value < 2.6)
        return "Kurang berminat dan kurang menyukai kegiatan yang diselenggarakan.";
    if (value > 0 && value < 1.6)
        return "Tidak berminat, tidak menyukai kegiatan yang diselenggarakan.";
    return {};
}

// Closes the civics sentence for attitude, whose overall value is a letter code. An unknown code
// gives an empty text, so the sentence simply ends without a remark.
QString KomentarSikapHuruf(const QString& letter)
{
    static const std::map<QString, QString> sentences = {{"Tg", "Bermotivasi tinggi."},
                                                        {"Ck", "Bersemangat cukup."},
                                                        {"Kr", "Bersikap ragu-ragu."},
                                                        {"Rd", "Bersikap apatis."},
                                                        {"-", "-"}};
    const auto found = sentences.find(letter);
    return found == sentences.end() ? QString() : found->second;
}

// Words values for one test type. The target has no value only for attitude, since compose stops
// before building comments for the other types without one.
struct Composer {
    TestType type;
    Number target;

    bool onAttitudeScale() const { return type == TestType::Attitude; }

    /// The word of a sub-area; empty for a value in no band.
    QString word(double value) const
    {
        if (onAttitudeScale())
            return KataSikap(value);
        return masteryText(value, target, type == TestType::Concept ? conceptWords : practiceWords).value_or("");
    }

    /// Of the overall civics value, which closes its sentence.
    QString closingWord(const Value& value) const
    {
        // Takes the raw value, not a number, because attitude needs its text.
        if (onAttitudeScale())
            return KomentarSikapHuruf(value.text());
        const MasteryTexts& words = type == TestType::Concept ? conceptClosingWords : practiceClosingWords;
        // A missing overall value is treated as 0.
        return masteryText(value.number().value_or(0), target, words).value_or("");
    }

    QString activitySentence(double value) const
    {
        // Unlike word(), this never returns an empty text for attitude: an activity's sentence
        // fills its column alone, so a value off the scale becomes "-".
        if (onAttitudeScale()) {
            const QString sentence = KomentarMinatKegiatan(value);
            return sentence.isEmpty() ? "-" : sentence;
        }
        const MasteryTexts& sentences =
            type == TestType::Practice ? practiceActivitySentences : conceptActivitySentences;
        return masteryText(value, target, sentences).value_or("-");
    }

    /// Whether an Agama sub-area counts as mastered.
    bool mastered(double value) const { return onAttitudeScale() ? value >= 2.5 : isAtLeast(value, target); }
};

// A missing row, a missing column and an empty value all read as 0, which the builders take as "no
// value for this part".
double valueIn(const std::optional<Record>& row, const QString& column)
{
    return row && row->has(column) ? (*row)[column].number().value_or(0) : 0;
}

// Splits the two parts of religion over two columns: mastered parts go to AgmST, the others to
// AgmTT.
Assignments agama(const Composer& composer, const Record& ledger)
{
    const QStringList phrases = composer.type == TestType::Practice
                                    ? QStringList{"Praktik Pemahaman Konsep dan Nilai Agama ", "Praktik Penerapan "}
                                    : QStringList{"Pemahaman Konsep dan Nilai Agama ", "Penerapan "};
    // One slot for each part in both lists, so a part keeps its place whichever column it lands
    // in.
    QStringList ST(2);
    QStringList TT(2);
    for (int part = 0; part < 2; ++part) {
        const double value = valueIn(ledger, QString("Agm%1").arg(part + 1));
        const QString text = phrases[part] + composer.word(value);
        // For attitude with Agm1 = 3 and Agm2 = 2, the first reaches 2.5 and puts "Pemahaman
        // Konsep dan Nilai Agama cukup baik." in ST, while the second puts "Penerapan kurang." in
        // TT. A part without a value leaves both slots empty, except for attitude, where TT gets
        // "-".
        if (value > 0)
            (composer.mastered(value) ? ST : TT)[part] = text;
        else if (composer.onAttitudeScale())
            TT[part] = "-";
    }
    return {{"AgmST", ST.join(' ')}, {"AgmTT", TT.join(' ')}};
}

// Joins the two parts and a closing remark on the overall value, naming only the parts that have a
// value. For attitude, Wna1 = 4, Wna2 = 2 and Wna = "Tg" give "Kompetensi pada Pemahaman sangat
// baik. Penerapan kurang. Bermotivasi tinggi."
Assignments civics(const Composer& composer, const Record& ledger)
{
    const double first = valueIn(ledger, "Wna1");
    const double second = valueIn(ledger, "Wna2");
    // The overall value is passed on as stored, since it is a letter for attitude and a number
    // otherwise.
    const QString closing = composer.closingWord(ledger.has("Wna") ? ledger["Wna"] : Value());
    QString sentence;
    if (first > 0 && second > 0)
        sentence = "Pemahaman " + composer.word(first) + " Penerapan " + composer.word(second) + " " + closing;
    else if (first > 0 && second == 0)
        sentence = "Pemahaman " + composer.word(first) + " " + closing;
    else if (first == 0 && second > 0)
        sentence = "Penerapan " + composer.word(second) + " " + closing;
    else if (first == 0 && second == 0)
        sentence = "-";
    return {{"Wna", "Kompetensi pada " + sentence}};
}

Assignments mathematics(const Composer& composer, const Record& ledger)
{
    // The order is tied to the columns Mat1 to Mat5: "Aljabar " speaks for Mat3. The blank at the
    // end parts the name from its word.
    static const QStringList names = {"Geometri ", "Statistik ", "Aljabar ", "Trigon ", "Kalkulus "};
    QString sentence = "Kompetensi pada ";
    for (int part = 0; part < names.size(); ++part)
        if (const double value = valueIn(ledger, QString("Mat%1").arg(part + 1)); value > 0)
            sentence += names[part] + composer.word(value);
    return {{"Mat", sentence}};
}

// Rewrites the subject's comment in each row of the class's comment table. A choice that cannot be
// resolved ends it before anything is written.
void compose(Database& db, const SubAreaChoice& choice, TestType type)
{
    const auto subject = findSubject(db, choice.NamaMapel);
    const auto schoolClass = findClass(choice.Kelas);
    // Only the full labels of the list are accepted here, before findSemester sees the text.
    const auto semester = semesterLabels().contains(choice.semesterText) ? findSemester(choice.semesterText)
                                                                         : std::nullopt;
    // The processing opens these tables for the classes after the first only.
    if (!subject || !schoolClass || !semester || schoolClass->NomorKelas == 1)
        return;
    const Number stored = subjectTarget(db, subject->NoMP, *schoolClass, *semester);
    const Composer composer{type, isAbove(stored, 0) ? stored : Number()};
    // Attitude goes on without a target because its words come from the fixed scale.
    if (type != TestType::Attitude && !composer.target)
        return;
    const int k = schoolClass->NomorKelas;
    const SubAreaColumns columns = subAreaColumns(choice.NamaMapel, subject->NoMP);
    const QString comments = perClassCommentTable(type, k, *semester);
    const QString ledger = perClassLedger(*semester, k, type);
    // Needed for practice in civics and mathematics, whose values are read from the concept
    // ledger.
    const QString conceptLedger = perClassLedger(*semester, k, TestType::Concept);

    db.transaction([&] {
        // The comment table decides who is treated: a student without a row in it is not added.
        for (const Record& row : db.select("SELECT rowid, NIS FROM " + comments + " ORDER BY rowid")) {
            const Parameters student = {row["NIS"]};
            const auto ledgerRow = db.first("SELECT * FROM " + ledger + " WHERE NIS = ? ORDER BY rowid", student);
            Assignments values;
            // A student without a ledger row of this type gets "-" in the subject's columns, which
            // also replaces an older comment. For practice this is decided by the practice ledger,
            // even where the concept ledger has his values.
            if (!ledgerRow) {
                if (columns.ST)
                    values.push_back({*columns.ST, "-"});
                // Both names can be the same column, which must not be set twice in one update.
                if (columns.TT && columns.TT != columns.ST)
                    values.push_back({*columns.TT, "-"});
            } else if (columns.isActivity) {
                // Ledger and comment table use the same column name for an activity. ST is read
                // unchecked, so subAreaColumns has to supply it whenever isActivity is set.
                values = {{*columns.ST, composer.activitySentence(valueIn(ledgerRow, *columns.ST))}};
            } else if (choice.NamaMapel == "Pendidikan Agama") {
                values = agama(composer, *ledgerRow);
            } else if (choice.NamaMapel == "Pendidikan Kewarganegaraan" || choice.NamaMapel == "Matematika") {
                // Practice keeps no civics or mathematics values of its own: they are the concept ledger's.
                const Record source = type == TestType::Practice
                                          ? db.first("SELECT * FROM " + conceptLedger + " WHERE NIS = ? ORDER BY rowid",
                                                     student)
                                                .value_or(Record())
                                          : *ledgerRow;
                values = choice.NamaMapel == "Matematika" ? mathematics(composer, source) : civics(composer, source);
            }
            // Subjects that none of the branches handles have no values here, and their rows stay
            // as they are.
            if (!values.empty())
                db.update(comments, values, "rowid = ?", {row["rowid"]});
        }
    });
}

} // namespace

// No value for an unknown code leaves the fallback to the caller: the per-student portfolio shows
// "-", KomentarMinat goes on to read a number.
std::optional<QString> KomentarMinatHuruf(const QString& letter)
{
    static const std::map<QString, QString> sentences = {
        {"Tg", "Minatnya sangat besar, sangat menyukai semua kegiatan pelajaran ini."},
        {"Ck", "Minat terhadap pelajaran ini cukup tinggi. Bersikap positif."},
        {"Kr", "Kurang berminat dan kurang menyukai pelajaran ini. Bersikap ragu-ragu."},
        {"Rd", "Tidak berminat, tidak menyukai pelajaran ini. Bersikap apatis."},
    };
    const auto found = sentences.find(letter);
    return found == sentences.end() ? std::nullopt : std::optional(found->second);
}

QString KomentarMinat(const Value& vAfe, bool subjectWording)
{
    // Settled first, because "-" is neither a letter code nor a number.
    if (vAfe.text() == "-")
        return "-";
    const Number value = vAfe.number();
    // Without the subject wording only a number counts; a letter code gives an empty text.
    if (!subjectWording)
        return value ? KomentarMinatKegiatan(*value) : QString();
    // Letters come before numbers, so a ledger that stores either form can be worded.
    if (const auto sentence = KomentarMinatHuruf(vAfe.text()))
        return *sentence;
    if (!value)
        return {};
    // Tested from the top: a value that two bands hold takes the higher.
    const double v = *value;
    // A number is turned into the letter of its band and shares that sentence: 3.55 gives "Tg",
    // 3.5 gives "Ck". The results are read unchecked, so these four codes must stay in
    // KomentarMinatHuruf.
    if (v <= 4 && v > 3.5)
        return *KomentarMinatHuruf("Tg");
    if (v < 3.6 && v > 2.5)
        return *KomentarMinatHuruf("Ck");
    if (v < 2.6 && v > 1.5)
        return *KomentarMinatHuruf("Kr");
    if (v < 1.6 && v > 0)
        return *KomentarMinatHuruf("Rd");
    // What is left is 0, a negative value or one above 4; the last two give an empty text.
    return v == 0 ? "-" : QString();
}

// Needs a target above zero, otherwise no row changes.
void KomentarKognitif(Database& db, const SubAreaChoice& choice)
{
    compose(db, choice, TestType::Concept);
}

// Needs the target as well, and uses the concept ledger besides its own for civics and
// mathematics.
void KomentarPraktik(Database& db, const SubAreaChoice& choice)
{
    compose(db, choice, TestType::Practice);
}

// The one of the three that works without a target.
void KomentarSikap(Database& db, const SubAreaChoice& choice)
{
    compose(db, choice, TestType::Attitude);
}

} // namespace sorandi::editions
