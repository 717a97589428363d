#pragma once

#include "domain/classes.h"
#include "domain/semester.h"
#include "platform/database.h"

// The teacher's three portfolio comments of a student in a subject, kept in the per-class comment tables
// `Komentar<K|P|A><k><L|P>`: the per-student window writes them, the earlier portfolio print reads them.

namespace sorandi::editions {

/// How a subject whose name begins with "Bahasa Asing" is matched. The print takes every such name, the per-student
/// window only the exact one; the two windows were written apart, and a stored comment of the exact name is found by
/// both.
enum class ForeignLanguageName { Exact, Beginning };

/// The column of a subject in these tables: for a group number from 20 to 29 the group's, `Satu` to `Sepuluh`;
/// for one of 19 or less the column of the subject's older name. No value for any other subject.
std::optional<QString> perClassCommentColumn(const QString& NamaMapel, int NoMP, ForeignLanguageName match);

/// Whose comments they are.
struct CommentOwner {
    SchoolClass schoolClass;
    Semester semester;
    QString Pararel;
    QString NIS;
    QString Nama;
};

/// Concept, practice and attitude, in that order.
struct PortfolioComments {
    QString Kog;
    QString Psi;
    QString Afe;
};

/// The student's stored comments, as they are stored. A domain without the column, the row or a value gives the empty
/// text, so that nothing of another call or student is kept.
PortfolioComments AmbilKomentar(Database& db, const CommentOwner& owner, const std::optional<QString>& column);

} // namespace sorandi::editions
