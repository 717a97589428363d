#pragma once

#include "platform/value.h"
#include "widgets/events.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sorandi {

/// How a field treats what is typed or pasted into it. A stored text is shown as it is, whatever these say.
struct Typing {
    /// The most characters that can be typed; 0 for any number.
    int limit = 0;
    bool upper = false;
    /// Characters that are dropped.
    QString refused;
    bool password = false;
    /// The width in characters, where the limit is no good guide.
    int width = 0;
};

/// A control that holds one value.
class Field {
public:
    virtual ~Field() = default;

    virtual QWidget* widget() = 0;
    virtual Value value() const = 0;
    /// No value shows as empty text; a date picker keeps its date.
    virtual void setValue(const Value& value) = 0;
    /// A locked field cannot be changed, but takes the focus, and Enter still acts in it.
    virtual void setLocked(bool locked) = 0;
    virtual bool isLocked() const = 0;
    virtual void selectText() {}

    /// The user changed the value, by typing or by picking from the list.
    friend void onEdit(Field* field, Action action) { field->m_editHandlers.push_back(std::move(action)); }

protected:
    void reportEdit();

private:
    std::vector<Action> m_editHandlers;
};

void setAllLocked(const std::vector<Field*>& fields, bool locked);
/// Empties text boxes and pickers; date pickers keep their dates.
void clearAll(const std::vector<Field*>& fields);

/// One line of text.
class TextBox : public QLineEdit, public Field {
public:
    TextBox(QWidget* window, const QString& name, const Typing& typing = {});

    QWidget* widget() override { return this; }
    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    void setLocked(bool locked) override;
    bool isLocked() const override { return isReadOnly(); }
    void selectText() override { selectAll(); }

    /// Both shadow QLineEdit's, which would leave a long text scrolled to its end and count clearing as typing.
    void setText(const QString& text);
    void clear() { setText({}); }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Typing m_typing;
};

/// A drop-down list that also takes typed text. Nothing is chosen at first.
class Picker : public QComboBox, public Field {
public:
    Picker(QWidget* window, const QString& name, const QStringList& items = {}, const Typing& typing = {});

    QString text() const { return currentText(); }
    void setText(const QString& text);
    QStringList items() const;
    /// Replaces the list and empties the text.
    void setItems(const QStringList& items);
    /// Replaces the list and keeps the text, so that walking through a stored row with Enter does not wipe it.
    void refill(const QStringList& items);
    /// Which entry the user chose from the list, which tells namesakes apart; no value for a typed text.
    std::optional<int> chosenIndex() const { return m_chosen; }

    QWidget* widget() override { return this; }
    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    void setLocked(bool locked) override { m_box->setLocked(locked); }
    bool isLocked() const override { return m_box->isLocked(); }
    void selectText() override { m_box->selectAll(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void noteChoice(int index);

    TextBox* m_box;
    int m_width;
    std::optional<int> m_chosen;
    QString m_knownText;
};

/// A date, shown as dd/mm/yyyy; today at first.
class DatePicker : public QDateEdit, public Field {
public:
    DatePicker(QWidget* window, const QString& name);

    QWidget* widget() override { return this; }
    Value value() const override { return date(); }
    void setValue(const Value& value) override { setDate(value.date()); }
    void setLocked(bool locked) override;
    bool isLocked() const override { return isReadOnly(); }
    void selectText() override;

    /// Both shadow QDateEdit's, so that the program's own change is not taken for the user's.
    void setDate(QDate date);
    void setDateRange(QDate first, QDate last);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// The digits of a date that is being typed from its day on.
    QString m_typed;
};

/// A long text that wraps over several lines. Enter belongs to the window, so it holds no line breaks of its own.
class Memo : public QPlainTextEdit, public Field {
public:
    Memo(QWidget* window, const QString& name, int lines = 3, const Typing& typing = {});

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void clear() { setText({}); }

    QWidget* widget() override { return this; }
    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    void setLocked(bool locked) override;
    bool isLocked() const override { return isReadOnly(); }
    void selectText() override { selectAll(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {sizeHint().width() / 2, sizeHint().height()}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void insertTyped(const QString& text);

    int m_lines;
    Typing m_typing;
};

} // namespace sorandi
