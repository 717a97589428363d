/*
 * Prints the third page of the report card through the real window and checks its activities,
 * absences, personality grades and conclusion. Each test fills the tables, has prepare choose the
 * student, then prints. The decision read back from Rapor needs page 1 printed first; without that
 * it stays NULL. Data changed after prepare shows up in the next print, so the student need not be
 * chosen again.
 */
#include "card_test.h"

namespace sorandi::test {
namespace {

class Appendix : public CardTest {
protected:
    void absent(const Student& student, const QString& reason, int days, const QString& table = "dataabsensiswaL",
                const QString& Pararel = "A")
    {
        for (int day = 0; day < days; ++day)
            db.insert(table, {{"NIS", student.NIS}, {"Kelas", student.Kelas}, {"Pararel", Pararel}, {"Absen", reason}});
    }

    /// An activity of the group, with one test for each of the student's scores.
    void addActivity(const QString& group, const QString& name, const Student& student,
                     const std::vector<double>& scores)
    {
        const Duty duty = school.addDuty({.subject = group, .Kelas = student.Kelas, .activity = name});
        // This sets every activity in the table, not just the new one. The 72.5 is expected in
        // print as the 72 in marked.
        db.execute("UPDATE EksKul SET SKBM = 72.5");
        for (const double score : scores)
            school.score(school.planTest(duty), student, {score});
    }

    QStringList activityLines()
    {
        const QStringList lines = linesOf(printPage(3));
        // The + 1 steps over the heading. Were it not found, indexOf would give -1 and the cut
        // would begin at the page's first line.
        const qsizetype first = lines.indexOf("No.|Jenis Kegiatan|Keterangan") + 1;
        return lines.mid(first, lines.indexOf("KETIDAK HADIRAN") - first);
    }
};

QString marked(const QString& activity, int mean)
{
    return QString("%1   (Nilai = %2;   Standar Ketuntasan Minimal = 72)").arg(activity).arg(mean);
}

TEST_F(Appendix, PrintsTheFirstTwoActivitiesThatTheStudentTakes)
{
    school.nameSubject(22, "Olahraga");
    db.execute("UPDATE MataAjaran SET Target5b = 77.5");
    const Student ani = enrol("12/IPA");
    addActivity("Olahraga", "CATUR", ani, {});
    addActivity("Olahraga", "RENANG", ani, {0});
    // CATUR has no test and RENANG only a zero, so neither counts as taken. SILAT's zero stays out
    // of its mean: (80 + 85) / 2 = 82.5, printed as 82, where counting it would give 55.
    addActivity("Olahraga", "SILAT", ani, {80, 0, 85});
    prepare(ani, "SM 2");
    EXPECT_THAT(activityLines(), IsEmpty()); // Nothing has been posted yet.

    school.set("LeggerPPEks", ani, {{"Satu", 82}});
    EXPECT_THAT(activityLines(), ElementsAre("1|Olahraga|" + marked("SILAT", 82), "SKM  =  77.5"));

    // VOLI prints 90 while the ledger still holds 82, so the means come from the tests; the ledger
    // entry is what lets the group appear. TENIS is the third activity taken and is left out.
    addActivity("Olahraga", "VOLI", ani, {90});
    addActivity("Olahraga", "TENIS", ani, {95});
    EXPECT_THAT(activityLines(),
                ElementsAre("1|Olahraga|" + marked("SILAT", 82), "SKM  =  77.5|" + marked("VOLI", 90)));
}

TEST_F(Appendix, NumbersTwoGroupsEvenWhenOneHasNoActivityInTheClass)
{
    const Student ani = enrol();
    for (int NoMP = 22; const char* group : {"Olahraga", "Kesenian", "Bahasa", "Kepanduan"})
        school.nameSubject(NoMP++, group);
    addActivity("Olahraga", "SILAT", ani, {60});
    addActivity("Bahasa", "PIDATO", ani, {70});
    addActivity("Kepanduan", "PRAMUKA", ani, {80});
    // Satu to Empat follow the groups numbered 22 to 25. Olahraga's 0.5 is too low to count, so
    // Kesenian takes number 1, but without an activity it prints no row. Bahasa is number 2, and
    // Kepanduan would be a third group.
    school.set("LeggerLKEks", ani, {{"Satu", 0.5}, {"Dua", 60}, {"Tiga", 70}, {"Empat", 80}});
    prepare(ani);
    EXPECT_THAT(activityLines(), ElementsAre("2|Bahasa|" + marked("PIDATO", 70), "SKM  =  0"));

    school.set("LeggerLKEks", ani, {{"Satu", 60}, {"Dua", 0}});
    printPage(1); // With a conclusion, this is as full as the page gets.
    EXPECT_THAT(activityLines(),
                ElementsAre("1|Olahraga|" + marked("SILAT", 60), "SKM  =  0", "2|Bahasa|" + marked("PIDATO", 70)));
}

TEST_F(Appendix, CountsTheSemestersAbsencesAndNeverHoldsIllnessAgainstTheStudent)
{
    const Student ani = enrol("11/IPA");
    absent(ani, "Sakit", 10);
    absent(ani, "Ijin", 3);
    absent(ani, "Alpa", 2);
    absent(ani, "Alpa", 4, "dataabsensiswaP");
    absent(ani, "Alpa", 4, "dataabsensiswaL", "B");
    // Permitted and unexcused days count together: 3 + 2 = 5 just keeps to the limit and gives NK,
    // and the sixth day below gives TN. The 10 sick days, the rows of the other table and those of
    // parallel B stay out.
    db.execute("UPDATE AturanAbsen SET HAREF = 5");
    prepare(ani);
    printPage(1);
    EXPECT_THAT(linesFrom(printPage(3), "Sakit", 3),
                ElementsAre("1.|Sakit|10|hari", "2.|Izin|3|hari", "3.|Tanpa keterangan|2|hari"));
    EXPECT_EQ(stored("TND", "Rapor", ani), "NK");

    absent(ani, "Alpa", 1);
    EXPECT_THAT(linesFrom(printPage(3), "KESIMPULAN", 3),
                ElementsAre("KESIMPULAN SEMENTARA :",
                            "Saat ini Nilai mengindikasikan memenuhi syarat kenaikan Kelas XII/Ilmu-Ilmu Alam.",
                            "Tetapi jumlah kehadiran tidak memenuhi syarat Kenaikan Kelas."));
    EXPECT_EQ(stored("TND", "Rapor", ani), "TN");

    // A limit of 0 means no limit: the same six days give NK again.
    db.execute("UPDATE AturanAbsen SET HAREF = 0");
    printPage(3);
    EXPECT_EQ(stored("TND", "Rapor", ani), "NK");
}

TEST_F(Appendix, PersonalityAndDecisionAreNeverThoseOfThePreviousStudent)
{
    const Student ani = enrol();
    const Student budi = enrol("10", "BUDI");
    school.set("KepribadianL", ani,
               {{"Kedisiplinan", 3.6}, {"Kebersihan", 3.59}, {"Kerjasama", 1}, {"Kesopanan", 1.6}});
    // Without this row budi has no grades of his own, so a sentence beside his Kedisiplinan could
    // only be left over from ani.
    db.execute("DELETE FROM KepribadianL WHERE NIS = ?", {budi.NIS});
    prepare(ani);
    printPage(1);
    EXPECT_THAT(linesFrom(printPage(3), "Kedisiplinan", 5),
                ElementsAre("1.|Kedisiplinan|Kedisiplinan sangat tinggi.",
                            "2.|Kebersihan|Sikap dan minatnya terhadap Kebersihan terpuji.",
                            "3.|Kerjasama|Tidak dapat bekerja sama. Perlu pembinaan khusus.",
                            "4.|Kesopanan|Sopan santunnya kurang. Perlu perbaikan dan pembinaan.", "5.|Kemandirian"));

    prepare(budi); // His first page is not printed, so nothing has been counted.
    const Document page = printPage(3);
    EXPECT_EQ(lineWith(page, "Kedisiplinan"), "1.|Kedisiplinan");
    EXPECT_THAT(linesFrom(page, "Ketaatan", 2), ElementsAre("9.|Ketaatan", "MERBALIN, 05-Maret-2007"));
    EXPECT_EQ(stored("TND", "Rapor", budi), "NULL");
}

TEST_F(Appendix, AdvisesTheProgrammesWhoseKeySubjectsReachTheTargetsOfTheStoredMode)
{
    db.execute("UPDATE JurusanIPA SET TargetSKBM = 70, TargetSeleksi = 99");
    // NoMP = 2 makes IPS use TargetSeleksi: 80 - 80 = 0, 71 - 70 = 1 and 62 - 60 = 2, with a mean
    // of 213 / 3 = 71.
    db.execute(
        "UPDATE JurusanIPS SET NoMP = 2, TargetSeleksi = 90 - 10 * rowid"); // Geografi 80, Ekonomi 70, Sosiologi 60
    db.execute("UPDATE JurusanIPB SET TargetSKBM = 70");
    const Student ani = enrol();
    // IPA is measured against TargetSKBM, so its 99 plays no part. Kim is not rounded up: 69.75 -
    // 70 = -0.25 fails. The empty Bio gives NULL for its difference and for the mean.
    school.set("LeggerAspekJurPK", ani,
               {{"Fis", 70}, {"Kim", 69.75}, {"Bio", Value()}, {"Geo", 80}, {"Eko", 71}, {"Sos", 62}});
    school.set("LeggerAspekUmumPK", ani, {{"Ind", 70}, {"Eng", 75}}); // The foreign language does not count here.
    prepare(ani, "SM 2", "23/06/2007");
    printPage(1);

    EXPECT_THAT(linesFrom(printPage(3), "KESIMPULAN", 3),
                ElementsAre("KESIMPULAN :", "Nilai Memenuhi Syarat untuk Naik Kelas XI Program Studi :",
                            "Ilmu-ilmu Sosial atau Ilmu-ilmu Bahasa"));
    EXPECT_EQ(stored("IPA, selisihFis, selisihKim, selisihBio, selisihIPA", "Rapor", ani), "-|0|-0.25|NULL|NULL");
    EXPECT_EQ(stored("IPS, selisihGeo, selisihEko, selisihSos, selisihIPS", "Rapor", ani), "Disarankan|0|1|2|71");
    EXPECT_EQ(stored("IPB, selisihInd, selisihEng, selisihIPB, TND", "Rapor", ani), "Disarankan|0|5|72.5|NK");
}

} // namespace
} // namespace sorandi::test
