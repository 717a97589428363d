#pragma once

#include "reportcard/card/card_rows.h"
#include "reportcard/card/student_ledgers.h"

namespace sorandi::reportcard {

/// What the card says of a student's interest in school and in each programme, and of the result as a whole.
struct Comments {
    QString Komentar;
    QString KomentarIPA;
    QString KomentarIPS;
    QString KomentarIPB;
    QString KomentarNilai;

    /// The lines of the comment box: the result and all three programmes in class 10, later the student's own.
    QStringList printedFor(Programme programme) const;
};

/// `Kelulusan` is whether few enough subjects are below their targets. A subject without attitude marks counts 0.
Comments BuatKomentar(const StudentLedgers& ledgers, const std::vector<CardRow>& rows, bool Kelulusan);

} // namespace sorandi::reportcard
