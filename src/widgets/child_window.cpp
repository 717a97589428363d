#include "widgets/child_window.h"

#include "domain/dates.h"
#include "domain/school_record.h"
#include "platform/clock.h"
#include "printing/output.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>

namespace sorandi {
namespace {

QWidget* makeHeader(const QString& caption, const QString& schoolName)
{
    auto* header = new QWidget;
    theme::setBackground(*header, theme::brand);
    theme::setTextColour(*header, Qt::white);

    auto* title = new Label(header, {}, caption);
    theme::embolden(*title, 1.25);
    auto* lblNamsek = new Label(header, "lblNamsek", schoolName);
    lblNamsek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNamsek->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    theme::embolden(*lblNamsek);

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(18);
    layout->addWidget(title);
    layout->addWidget(lblNamsek, 1);
    return header;
}

} // namespace

ChildWindow::ChildWindow(Context& context, const QString& caption)
    : m_context(context), m_header(makeHeader(caption, readSchoolRecord(context.db).Namsek)),
      m_scroller(new QScrollArea)
{
    setWindowTitle(caption);
    // Keeps the focus, and with it the function keys, in this window while no control can take it.
    setFocusPolicy(Qt::ClickFocus);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_scroller, 1);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused && m_scroller->isAncestorOf(focused))
            m_scroller->ensureWidgetVisible(focused, 0, 0);
    });
}

void ChildWindow::setBody(const Item& body, Width width)
{
    auto* content = new QWidget;
    content->setLayout(Column{body}.toLayout());
    content->layout()->setContentsMargins(12, 10, 12, 8);
    content->setMaximumWidth(std::max(static_cast<int>(width), content->minimumSizeHint().width()));

    auto* sheet = new QWidget;
    auto* centred = new QHBoxLayout(sheet);
    centred->setContentsMargins({});
    centred->addWidget(content);
    m_scroller->setWidget(sheet);
    orderTabsByLayout(content);
}

void ChildWindow::showClock(const QString& dateFormat)
{
    m_header->layout()->addWidget(new Label(m_header, "txtHariIni", formatDate(today(), dateFormat)));
    m_header->layout()->addWidget(new Clock(m_header));
}

void ChildWindow::start()
{
    setFocus();
    if (QWidget* first = firstTabStop(m_scroller->widget()))
        focusOn(first);
    runAction(this, [this] { opened(); });
}

void ChildWindow::close()
{
    parentWidget()->close();
}

bool ChildWindow::scrolls() const
{
    return m_scroller->widget()->size() != m_scroller->viewport()->size();
}

void ChildWindow::print(const Document& document)
{
    QStringList words = document.overlongWords;
    words.removeDuplicates();
    for (const QString& word : words)
        showError(word + "lebar: " + QString::number(word.size()), "fatal error");
    if (!document.pages.empty())
        m_context.showStatus(m_context.printer.print(document));
}

} // namespace sorandi
