#pragma once

#include "random_texts.h"

#include "common/driver.h"

namespace sorandi::test {

/// Works whatever is in front with keys and clicks that its seed decides. It mostly does what a window expects
/// next, and the rest of the time anything that a user can do.
class RandomUser : public tools::Driver {
public:
    RandomUser(const QString& seed, Database& db, Complaint complain);
    ~RandomUser() override { stop(); }

    /// Does one thing.
    void act();
    /// Opens the window or brings it to the front, past any gate.
    void comeTo(const QString& window);
    void chooseAnyMenuItem();
    /// A window that asks about unsaved entries may stay open too.
    void closeAllBut(const QString& window);

    /// Hidden and disabled ones too.
    qsizetype controlsInFront() const;
    /// In how many windows it has got as far as a document.
    qsizetype printingWindows() const { return m_printingWindows.size(); }

    sample::Dice& dice() { return m_dice; }
    /// The last things that it did and was told. With SORANDI_TRAIL set, all go to the standard error as they happen.
    QString trail() const { return m_trail.join('\n'); }
    /// Looks up the keys and names that have been stored since it last did.
    void rereadDatabase() { m_texts.emplace(m_dice, m_db); }

    void show(const Message& message) override;
    bool confirm(const Message& question) override;
    std::optional<QString> askText(const Message& prompt, const QString& proposal) override;
    std::optional<QString> askFile(const FileRequest& request) override;
    void run(Dialog& dialog) override;

private:
    void printed(const Document& document) override;
    /// Nonsense need not print well.
    void misprinted(const QString& what) override { note("misprints " + what); }
    void note(const QString& what);
    void closeDialogs();
    void carryOn();
    void fillIn(QWidget* control);
    void walkGrid(Grid& grid);
    void answerPopup();
    void clickAnything();
    void pressAnyKey();
    void hit(Qt::Key key);
    void write(const QString& text);

    Database& m_db;
    sample::Dice m_dice;
    std::optional<RandomTexts> m_texts;
    QStringList m_trail;
    QSet<QString> m_printingWindows;
    /// For a while it does only what is expected: no long chain would survive a slip at every third step.
    bool m_isCareful = true;
};

} // namespace sorandi::test
