#pragma once

#include "platform/database.h"
#include "sample_school/dice.h"

namespace sorandi::test {

/// Makes up what a user types: mostly what the place asks for, and now and then anything at all.
class RandomTexts {
public:
    /// Notes the keys and names that the database holds now, and the folder in which it lies.
    RandomTexts(sample::Dice& dice, Database& db);

    /// For a control of this name, or an input box with this prompt.
    QString textFor(const QString& place);
    /// Mostly the right one; the sample school's passwords are also those that are set in a new database.
    QString passwordFor(const QString& window);
    /// As "dd/mm/yyyy".
    QString date();
    /// A key, a mark or a number, for a cell of a grid.
    QString cell();

private:
    QString oddText();
    QString path();

    sample::Dice& m_dice;
    QString m_folder;
    /// What is stored under each word by which a place may ask for it.
    std::vector<std::pair<QString, QStringList>> m_stored;
};

} // namespace sorandi::test
