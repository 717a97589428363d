#include "widgets/fields.h"

#include "platform/clock.h"
#include "widgets/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace sorandi {
namespace {

/// What is left of `typed` under the rules, in a field that keeps `kept` characters beside it.
QString admitted(QString typed, const Typing& typing, qsizetype kept)
{
    if (typing.upper)
        typed = typed.toUpper();
    typed.replace("\r\n", " ").replace('\n', ' ').replace('\t', ' ');
    typed.removeIf([&](QChar letter) { return typing.refused.contains(letter); });
    return typing.limit > 0 ? typed.left(std::max<qsizetype>(typing.limit - kept, 0)) : typed;
}

bool typesText(const QKeyEvent& event)
{
    const bool isShortcut = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return !isShortcut && !event.text().isEmpty() && event.text().front().isPrint();
}

/// Alt with a letter that no button answers to. Qt's own boxes would type the letter, past the typing rules.
bool isIdleShortcut(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::AltModifier) && !event.text().isEmpty() && event.text().front().isPrint();
}

int widthOf(const QWidget& field, int characters)
{
    constexpr int frame = 14;
    return field.fontMetrics().horizontalAdvance('0') * characters * 11 / 10 + frame;
}

/// A locked field is tinted, so that it can be told from one that is open for typing and from a grey, disabled one.
void showLocked(QWidget& field, bool locked)
{
    QPalette palette;
    if (locked)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Base, theme::tint);
    field.setPalette(palette);
}

} // namespace

void Field::reportEdit()
{
    for (const Action& handler : m_editHandlers)
        runAction(widget(), handler);
}

void setAllLocked(const std::vector<Field*>& fields, bool locked)
{
    for (Field* field : fields)
        field->setLocked(locked);
}

void clearAll(const std::vector<Field*>& fields)
{
    for (Field* field : fields)
        field->setValue({});
}

TextBox::TextBox(QWidget* window, const QString& name, const Typing& typing) : QLineEdit(window), m_typing(typing)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Text arrives by keys alone, where the typing rules can see it.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    if (typing.password)
        setEchoMode(Password);
    connect(this, &QLineEdit::textEdited, this, [this] { reportEdit(); });
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    showLocked(*this, locked);
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

QSize TextBox::sizeHint() const
{
    const int byLimit = m_typing.limit > 0 ? std::clamp(m_typing.limit + 1, 4, 36) : 24;
    return {widthOf(*this, m_typing.width > 0 ? m_typing.width : byLimit), QLineEdit::sizeHint().height()};
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (isIdleShortcut(*event))
        return event->ignore();
    const bool pastes = event->matches(QKeySequence::Paste);
    if (isReadOnly() || !(pastes || typesText(*event)))
        return QLineEdit::keyPressEvent(event);
    const QString typed = pastes ? QApplication::clipboard()->text() : event->text();
    if (const QString taken = admitted(typed, m_typing, text().size() - selectionLength()); !taken.isEmpty())
        insert(taken);
    event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(admitted(event->commitString(), m_typing, text().size() - selectionLength()),
                           event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

Picker::Picker(QWidget* window, const QString& name, const QStringList& items, const Typing& typing)
    : QComboBox(window), m_box(new TextBox(this, {}, typing)), m_width(typing.width)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setLineEdit(m_box);
    setContextMenuPolicy(Qt::NoContextMenu); // Its "Paste" would pass the typing rules by.
    // The text is the user's alone: it is neither completed, nor added to the list, nor matched against it.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    disconnect(m_box, SIGNAL(editingFinished()), this, nullptr);
    disconnect(m_box, SIGNAL(returnPressed()), this, nullptr);
    setMaxVisibleItems(16);
    setItems(items);

    if (m_width == 0) {
        m_width = items.isEmpty() ? 24 : 6;
        for (const QString& item : items)
            m_width = std::max(m_width, std::min<int>(item.size(), 48));
    }
    connect(this, &QComboBox::activated, this, [this](int index) { noteChoice(index); });
    onEdit(m_box, [this] {
        m_chosen.reset();
        m_knownText = text();
        reportEdit();
    });
}

void Picker::setText(const QString& text)
{
    setCurrentIndex(findText(text));
    m_box->setText(text);
    m_chosen.reset();
    m_knownText = text;
}

QStringList Picker::items() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index)
        texts << itemText(index);
    return texts;
}

void Picker::setItems(const QStringList& items)
{
    QComboBox::clear();
    addItems(items);
    setText({});
}

void Picker::refill(const QStringList& items)
{
    const QString kept = text();
    setItems(items);
    setText(kept);
}

void Picker::noteChoice(int index)
{
    const bool changed = text() != m_knownText || (m_chosen && m_chosen != index);
    m_chosen = index;
    m_knownText = text();
    // Selected from its end backwards, so that a long text shows its beginning.
    const int length = static_cast<int>(m_knownText.size());
    m_box->setSelection(length, -length);
    if (changed)
        reportEdit();
}

QSize Picker::sizeHint() const
{
    constexpr int arrow = 22;
    return {widthOf(*this, m_width) + arrow, m_box->sizeHint().height() + 2};
}

void Picker::showPopup()
{
    if (isLocked())
        return;
    constexpr int scrollBar = 24;
    constexpr int widest = 900;
    view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + scrollBar, widest));
    QComboBox::showPopup();
}

void Picker::keyPressEvent(QKeyEvent* event)
{
    // Only the arrows walk the list; F4 and the paging keys belong to the window.
    const int key = event->key();
    const bool isArrow = key == Qt::Key_Up || key == Qt::Key_Down;
    if (key == Qt::Key_F4 || key == Qt::Key_PageUp || key == Qt::Key_PageDown || (isArrow && isLocked()))
        return event->accept();
    if (isArrow && itemText(currentIndex()) != text())
        setCurrentIndex(findText(text()));
    QComboBox::keyPressEvent(event);
}

void Picker::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // Scrolling the window must not change what happens to lie under the mouse.
}

DatePicker::DatePicker(QWidget* window, const QString& name) : QDateEdit(today(), window)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    setLocale(QLocale(QLocale::Indonesian));
    connect(this, &QDateEdit::dateChanged, this, [this] { reportEdit(); });
}

void DatePicker::setDate(QDate date)
{
    const QSignalBlocker quiet(this);
    QDateEdit::setDate(date);
}

void DatePicker::setDateRange(QDate first, QDate last)
{
    const QSignalBlocker quiet(this);
    QDateEdit::setDateRange(first, last);
}

void DatePicker::setLocked(bool locked)
{
    setReadOnly(locked);
    showLocked(*this, locked);
}

QSize DatePicker::sizeHint() const
{
    // QDateEdit measures only its first and last dates, whose months need not have the longest names.
    const QString widest = locale().toString(QDate(2000, 9, 30), displayFormat());
    constexpr int frameAndArrow = 42;
    return {fontMetrics().horizontalAdvance(widest) + frameAndArrow, QDateEdit::sizeHint().height()};
}

void DatePicker::selectText()
{
    m_typed.clear();
    setSelectedSection(DaySection);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    // QDateEdit tests each digit against the date that it still shows, and so refuses a 31 typed over a day of
    // February. The digits are therefore collected here, and a complete date overrules what it made of them.
    const QString key = event->text();
    const bool isDigit = key.size() == 1 && key[0].isDigit();
    if (key == "/" && !m_typed.isEmpty()) {
        if (m_typed.size() % 2 == 1)
            m_typed.insert(m_typed.size() - 1, '0');
        return setSelectedSection(m_typed.size() == 2 ? MonthSection : YearSection);
    }
    if (isDigit && !isReadOnly() && (!m_typed.isEmpty() || currentSection() == DaySection))
        m_typed += key;
    else if (event->key() != Qt::Key_Shift)
        m_typed.clear();
    QDateEdit::keyPressEvent(event);

    const QString wholeDate = "ddMMyyyy";
    if (m_typed.size() == wholeDate.size())
        QDateEdit::setDate(QDate::fromString(std::exchange(m_typed, {}), wholeDate));
}

void DatePicker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

Memo::Memo(QWidget* window, const QString& name, int lines, const Typing& typing)
    : QPlainTextEdit(window), m_lines(lines), m_typing(typing)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { reportEdit(); });
}

void Memo::setText(const QString& text)
{
    const QSignalBlocker quiet(this);
    setPlainText(text);
}

void Memo::setLocked(bool locked)
{
    setReadOnly(locked);
    showLocked(*this, locked);
}

QSize Memo::sizeHint() const
{
    constexpr int frame = 10;
    return {widthOf(*this, m_typing.width > 0 ? m_typing.width : 50), m_lines * fontMetrics().lineSpacing() + frame};
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || isIdleShortcut(*event))
        event->ignore();
    else if (!isReadOnly() && typesText(*event))
        insertTyped(event->text());
    else
        QPlainTextEdit::keyPressEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    insertTyped(source->text());
}

void Memo::insertTyped(const QString& text)
{
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    if (const QString taken = admitted(text, m_typing, kept); !taken.isEmpty())
        insertPlainText(taken);
}

} // namespace sorandi
