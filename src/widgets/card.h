#pragma once

#include <QFrame>

namespace sorandi {

class Label;

/// The white box that a Group and a ButtonBar are drawn as. Cards that it contains become its sections.
class Card : public QFrame {
public:
    /// The title may be empty.
    Card(const QString& title, QLayout* content);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void becomeSection();

    Label* m_title;
    bool m_isSection = false;
};

} // namespace sorandi
