/*
 * Draws a layout as a titled white box, or as a plain section with a rule beside its title once it
 * lies inside another card.
 */
#include "widgets/card.h"

#include "widgets/controls.h"
#include "widgets/theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace sorandi {

Card::Card(const QString& title, QLayout* content) : m_title(new Label(this, {}, title, Label::Style::Title))
{
    setAccessibleName(title);
    m_title->setHidden(title.isEmpty());
    // Keeps the label no wider than its text, as a section's rule starts 8 pixels after its right
    // edge.
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 9);
    column->setSpacing(6);
    column->addWidget(m_title);
    column->addLayout(content);

    // Adding the layout has made the inner widgets children of this card. Card has no meta-object
    // of its own to search by, hence the cast.
    for (QFrame* inner : findChildren<QFrame*>())
        if (auto* card = dynamic_cast<Card*>(inner))
            card->becomeSection();
}

void Card::becomeSection()
{
    m_isSection = true;
    layout()->setContentsMargins(0, 2, 0, 0);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_isSection)
        return theme::drawBox(painter, rect(), 5, theme::edge, Qt::white);
    const QRect title = m_title->geometry();
    painter.setPen(theme::edge);
    painter.drawLine(title.right() + 8, title.center().y() + 1, width(), title.center().y() + 1);
}

} // namespace sorandi
