/*
 * Reads a parallel group from the database in two forms. readClassRegister gathers personal data,
 * parent, address and career in one query for the printed form, and studentsWithAddress gives the
 * shorter list for checking on screen. The two can differ in length, since only the second leaves
 * out students without an address row.
 */
#include "registers/classes/form_8355.h"

namespace sorandi::registers {
namespace {

RegisteredStudent registeredStudent(const Record& row)
{
    RegisteredStudent student{.NIS = row["NIS"].text(),
                              .Namalengkap = row["Namalengkap"].text(),
                              .kelamin = row["kelamin"].text(),
                              .Agama = row["Agama"].text(),
                              .Tmplahir = row["Tmplahir"].text(),
                              .Tgllahir = row["Tgllahir"].date(),
                              .parent = row["parent"].text()};
    // The flag tells a missing address row from one with empty columns: without a row the optional
    // stays empty.
    if (row["hasAddress"].integer())
        student.address = Address::of(row).trimmed();
    if (row["hasCareer"].integer())
        student.career = {row["Rapor1"].text(), row["Rapor2"].text(), row["Rapor3"].text(), row["NoSTTB"].text(),
                          row["TahunSTTB"].text()};
    return student;
}

} // namespace

ClassRegister readClassRegister(Database& db, const QString& Kelas, const QString& Pararel)
{
    // The left joins keep students who have no parent, address or career row. A student comes out
    // once only as long as his NIS occurs at most once in the address and career tables. The rowid
    // settles the order of students with equal exam number and name.
    const QString query = R"(
        SELECT student.*, parent.Nama AS parent,
               home.NIS IS NOT NULL AS hasAddress, home.Alamat, home.Kelurahan, home.Kecamatan, home.Kota, home.KodePos,
               career.NIS IS NOT NULL AS hasCareer, Rapor1, Rapor2, Rapor3, NoSTTB, TahunSTTB
        FROM dataprisiswa student
        LEFT JOIN dataortu parent ON parent.KTP = student.IDOrtu
        LEFT JOIN datarumahsiswa home ON home.NIS = student.NIS
        LEFT JOIN datapendsiswa career ON career.NIS = student.NIS
        WHERE Kelas = ? AND Pararel = ?
        ORDER BY NoPeserta, student.Namalengkap, student.rowid)";
    ClassRegister group{Kelas, Pararel};
    for (const Record& row : db.select(query, {Kelas, Pararel}))
        group.students.push_back(registeredStudent(row));
    return group;
}

std::vector<Student> studentsWithAddress(Database& db, const QString& Kelas, const QString& Pararel)
{
    const QString query = "SELECT NIS, Namalengkap, NoPeserta FROM dataprisiswa "
                          "WHERE Kelas = ? AND Pararel = ? AND NIS IN (SELECT NIS FROM datarumahsiswa) ORDER BY rowid";
    std::vector<Student> found;
    // Class and group are filled in from the arguments, because the query does not select them.
    for (const Record& row : db.select(query, {Kelas, Pararel}))
        found.push_back({row["NIS"].text(), row["Namalengkap"].text(), Kelas, Pararel, row["NoPeserta"].text()});
    return found;
}

} // namespace sorandi::registers
