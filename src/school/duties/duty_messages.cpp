#include "school/duties/duty_messages.h"

#include "platform/messages.h"

namespace sorandi::school {

void showRefusal(DutyRefusal refusal, const Duty& duty)
{
    switch (refusal) {
    case DutyRefusal::EmptyField:
        return showWarning("Ada kolom yang masih kosong...");
    case DutyRefusal::UnknownTeacher:
        return showError("NIP. atau ID Guru tersebut belum tercatat!. Chek kembali data Anda!", "Chek Data");
    case DutyRefusal::VariantNotChosen:
        return showError("Anda belum meng-klarifikasi jenis mata pelajaran ini! Lakukan Se-up Mata pelajaran sebelum "
                         "melakukan Set-up Data Guru",
                         "ERROR");
    case DutyRefusal::Duplicate:
        return showWarning(alreadyEntered);
    case DutyRefusal::OwnGroupFull:
        return showError(
            "Rumpun Program Eks-Kul yang sama TIDAK BOLEH lebih dari 5 kegiatan. Rumpun Program Kegiatan " +
                duty.namaMP + " ini sudah penuh. Buatlah Rumpun Program Kegiatan Ekstra-Kurikuler yang lain.",
            "WARNING!");
    case DutyRefusal::GroupFull:
        return showError("Rumpun Kegiatan Eks-Kul TIDAK BOLEH lebih dari 5. Rumpun Kegiatan ini sudah penuh untuk "
                         "Kelas = " +
                             duty.Kelas + ". Buatlah Rumpun Kegiatan lain.",
                         "Ekstra Kurikuler");
    case DutyRefusal::NoCodeLeft:
        return showError("Kode Tugas sudah habis terpakai. Data tidak dapat disimpan.", "ERROR");
    case DutyRefusal::NoPassword:
        return showWarning(
            "Password belum diisi. Tugas ini tidak disimpan, karena setiap tugas harus mempunyai password.");
    }
}

} // namespace sorandi::school
