#pragma once

#include "widgets/events.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace sorandi {

/// A push button; Enter presses it while it has the focus.
class Button : public QPushButton {
public:
    Button(QWidget* window, const QString& name, const QString& caption);

    QSize sizeHint() const override;
};

/// One of several choices. Those that stand in the same Group, or in none, exclude each other.
class Option : public QRadioButton {
public:
    Option(QWidget* window, const QString& name, const QString& caption);
};

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* window, const QString& name, const QString& caption);
};

/// A text that the user only reads. It is always plain text, whatever a name holds.
class Label : public QLabel {
public:
    enum class Style {
        Plain,
        Paragraph, ///< Wraps.
        Hint,      ///< Wraps; grey.
        Warning,   ///< Wraps; red.
        Heading,
        Title, ///< Of a card or a grid.
    };

    Label(QWidget* window, const QString& name, const QString& text = {}, Style style = Style::Plain);
};

/// The time of day, running.
class Clock : public Label {
public:
    explicit Clock(QWidget* window);
};

/// A frame that shows a picture whole and in proportion.
class PictureBox : public QLabel {
public:
    PictureBox(QWidget* window, const QString& name, QSize size);

    /// A null image empties the frame.
    void setImage(const QImage& image);
    bool hasImage() const { return !pixmap().isNull(); }
};

/// A person's photo, or a note that there is none.
class PhotoBox : public QWidget {
public:
    PhotoBox(QWidget* window, QString FolderDatabase, const QString& pictureName = "imgFoto",
             const QString& noteName = "lblNoFoto");

    /// Shows the photo that is named after this NIS or NIP.
    void showPhotoOf(const QString& key);
    /// Shows a photo already loaded; a null image is told as not found.
    void showPhoto(const QImage& photo);
    void clear();

private:
    QString m_FolderDatabase;
    PictureBox* m_picture;
    Label* m_note;
};

} // namespace sorandi
