#pragma once

#include <QStringList>

#include <optional>

namespace sorandi {

struct Subject;

/// The three domains in which a student is assessed. Attitude runs from 1 to 4, the others from 0 to 100.
enum class TestType { Concept, Practice, Attitude };

inline constexpr TestType allTestTypes[] = {TestType::Concept, TestType::Practice, TestType::Attitude};

/// As it is stored and picked: "Pemahaman Konsep/Penerapan", "Praktik" or "Sikap/Minat".
QString testTypeText(TestType type);
/// What a type picker offers.
QStringList testTypeTexts();
/// "K", "P" or "A", as in the names of tables and columns.
QString testTypeLetter(TestType type);
/// The comparison is exact.
std::optional<TestType> findTestType(const QString& text);

/// Some subjects have no concept tests and some no practice tests; all have attitude tests.
bool hasTestType(const Subject& subject, TestType type);
/// What the user is told on choosing a type that the subject lacks, or attitude for an extracurricular group.
/// No value for a type that may be chosen.
std::optional<QString> testTypeRefusal(const Subject& subject, TestType type);

/// The texts of `tesehb.BentukTes`.
namespace TestForm {
inline const QString MultipleChoice = "Pilihan Ganda";
inline const QString GradedEssay = "Uraian Berjenjang";
inline const QString TrueFalseEssay = "Uraian Benar-Salah";
inline const QString Oral = "Tanya-Jawab Lisan";
inline const QString GradedPractice = "Pengamatan Kualitas";
inline const QString ChecklistPractice = "Pengamatan Kuantitas";
inline const QString AttitudeScale = "Skala Sikap";
} // namespace TestForm

/// The forms that a test of this type can take.
QStringList testForms(TestType type);

/// The five levels, lowest first, that stand in for the KD of an attitude test.
QStringList attitudeLevels();
/// 1 to 5 for exactly one of those texts.
std::optional<int> findAttitudeLevel(const QString& KD);

} // namespace sorandi
