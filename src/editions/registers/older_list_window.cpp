#include "editions/registers/older_list_window.h"

#include "domain/older_types.h"
#include "editions/registers/older_lists.h"
#include "planningdocs/teacher_list_print.h"
#include "planningdocs/test_list_print.h"

namespace sorandi::editions {
namespace {

constexpr planningdocs::TeacherListForm olderTeacherList = {.legendOnEveryPage = true, .fullPageCodeRule = 13.75};

planningdocs::TestListForm olderTestList()
{
    return {.rowsPerPage = 12,
            .competencyHead = "Topik/Materi KD",
            .wrappedLines = 3,
            .leastLines = 2,
            .namesPractice = false};
}

} // namespace

frmCetakDaftarGuruMP::frmCetakDaftarGuruMP(Context& context)
    : ChildWindow(context, "Cetak Daftar Tagihan"), m_school(readSchoolRecord(db())),
      cmbKelas(new Picker(this, "cmbKelas", olderClassTexts(), {.width = 8}))
{
    showClock();
    setBody(Column{
        Group{"Daftar Guru Mata Pelajaran dan Tagihan-tagihannya",
              Column{Form{{"Kelas", cmbKelas}}, Row{Label1, txtNamaGuru, Stretch{}}, DataGridGuru}},
        ButtonBar{cmdCetak, cmdExit},
    });
    txtNamaGuru->setLocked(true);
    setAllVisible({Label1, txtNamaGuru, DataGridGuru}, false);

    onEnter(cmbKelas, [this] { focusOn(cmdCetak); });
    onClick(cmdCetak, [this] { CetakDaftarGuru(); });
    onClick(cmdExit, [this] { close(); });
    onPick(DataGridGuru, [this](const QString& KodeMP) { pickTeacher(KodeMP); });
    onEmptyPick(DataGridGuru, [] { showWarning("Data Tes masih kosong...!", "Peringatan"); });
}

void frmCetakDaftarGuruMP::CetakDaftarGuru()
{
    print(planningdocs::CetakDaftarGuru(m_school, cmbKelas->text(), olderDutyRows(db(), cmbKelas->text()),
                                        olderTeacherList));
}

void frmCetakDaftarGuruMP::IsiDaftarGuru()
{
    m_duties = olderDutyRows(db(), cmbKelas->text());
    std::vector<Grid::Entry> entries;
    for (const planningdocs::DutyRow& duty : m_duties)
        entries.push_back({duty.KodeMP, {duty.NIP, duty.NamaGuru, duty.KodeMP, duty.NamaMP}});
    DataGridGuru->setCaption("DAFTAR GURU DI KELAS " + cmbKelas->text());
    DataGridGuru->setEntries(std::move(entries));
    DataGridGuru->show();
}

void frmCetakDaftarGuruMP::pickTeacher(const QString& KodeMP)
{
    const auto duty = std::ranges::find(m_duties, KodeMP, &planningdocs::DutyRow::KodeMP);
    if (duty == m_duties.end())
        return showWarning("Nggak ada", "Peringatan");
    txtNamaGuru->setText(duty->NamaGuru);
    setAllVisible({Label1, txtNamaGuru}, true);
    DataGridGuru->hide();

    planningdocs::Selection chosen{.Namsek = m_school.Namsek,
                                   .Kelas = cmbKelas->text(),
                                   .KodeMP = duty->KodeMP,
                                   .NamaGuru = duty->NamaGuru,
                                   .NamaMapel = duty->NamaMP};
    const planningdocs::ListedTests tests = olderTestsOfTeacher(db(), chosen);
    if (tests.empty())
        return showMessage("Sampai sejauh ini tidak ditemukan data tagihan " + duty->NamaMP +
                           " a/n. Guru tersebut. Dengan kata lain, Guru tersebut belum membuat perencanaan tagihan "
                           "evaluasi hasil belajar...");
    print(planningdocs::CetakTagihanGuru(chosen, tests, olderTestList()));
}

} // namespace sorandi::editions
