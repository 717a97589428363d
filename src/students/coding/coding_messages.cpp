/*
 * Maps each reason for refusing an exam number to one message for the user, as a warning or, for a
 * student already coded, as an error.
 */
#include "students/coding/coding_messages.h"

#include "domain/classes.h"
#include "platform/messages.h"

namespace sorandi::students {

void showRefusal(CodingRefusal refusal)
{
    const QString noNumber = "No.Ujian tidak dapat dibuat, karena ";
    // Without a default branch, compilers can warn when a new CodingRefusal has no message.
    switch (refusal) {
    case CodingRefusal::EmptyGroup:
        return showWarning("Data Rombongan Belajar tsb. TIDAK DITEMUKAN!");
    case CodingRefusal::NotInGroup:
        return showWarning("Siswa ber No.Induk tsb. tidak tercatat di Rombongan Belajar ini!");
    case CodingRefusal::AlreadyCoded:
        return showError("Siswa tersebut sudah di-Kodefikasi!. Telitilah kembali data Anda!");
    case CodingRefusal::CodedMeanwhile:
        return showWarning("Siswa tsb. sudah punya Nomor Tes!");
    case CodingRefusal::UnknownClass:
        return showWarning(noNumber + "kelas tsb. bukan salah satu dari " + classCodes().join(", ") + ".");
    // The limits in this text and the next repeat the constants in coding.cpp and must change with
    // them.
    case CodingRefusal::RollNumberTooHigh:
        return showWarning(noNumber + "No.Absen di Rombongan Belajar tsb. lebih dari 99.");
    case CodingRefusal::RunningNumberTooHigh:
        return showWarning(noNumber + "No.Urut di kelas tsb. lebih dari 999.");
    }
}

} // namespace sorandi::students
