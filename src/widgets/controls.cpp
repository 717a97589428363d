#include "widgets/controls.h"

#include "platform/clock.h"
#include "printing/pictures.h"
#include "widgets/theme.h"

#include <QTimer>
#include <QVBoxLayout>

namespace sorandi {

Button::Button(QWidget* window, const QString& name, const QString& caption) : QPushButton(caption, window)
{
    setObjectName(name);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onEnter(this, [this] { click(); });
}

QSize Button::sizeHint() const
{
    const QSize natural = QPushButton::sizeHint();
    const bool isSymbol = std::ranges::none_of(text(), [](QChar character) { return character.isLetter(); });
    return isSymbol ? QSize(44, natural.height() + 4) : natural + QSize(12, 4);
}

Option::Option(QWidget* window, const QString& name, const QString& caption) : QRadioButton(caption, window)
{
    setObjectName(name);
}

CheckBox::CheckBox(QWidget* window, const QString& name, const QString& caption) : QCheckBox(caption, window)
{
    setObjectName(name);
}

Label::Label(QWidget* window, const QString& name, const QString& text, Style style) : QLabel(text, window)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(style == Style::Paragraph || style == Style::Hint || style == Style::Warning);
    if (style == Style::Hint)
        theme::setTextColour(*this, theme::hint);
    if (style == Style::Warning)
        theme::setTextColour(*this, theme::warning);
    if (style == Style::Heading)
        theme::embolden(*this, 1.1);
    if (style == Style::Title) {
        theme::embolden(*this);
        theme::setTextColour(*this, theme::brand);
    }
}

Clock::Clock(QWidget* window) : Label(window, "txtJam")
{
    const auto tick = [this] { setText(timeOfDay().toString("HH:mm:ss")); };
    auto* Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, tick);
    Timer1->start(1000);
    tick();
}

PictureBox::PictureBox(QWidget* window, const QString& name, QSize size) : QLabel(window)
{
    setObjectName(name);
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setImage(const QImage& image)
{
    if (image.isNull())
        return setPixmap({});
    const QSize pixels = contentsRect().size() * devicePixelRatio();
    QPixmap scaled = QPixmap::fromImage(image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio());
    setPixmap(scaled);
}

PhotoBox::PhotoBox(QWidget* window, QString FolderDatabase, const QString& pictureName, const QString& noteName)
    : QWidget(window), m_FolderDatabase(std::move(FolderDatabase)),
      m_picture(new PictureBox(this, pictureName, {135, 180})),
      m_note(new Label(m_picture, noteName, "Foto Tidak Ditemukan!", Label::Style::Hint))
{
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_note->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_picture))->addWidget(m_note);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_picture, 0, Qt::AlignTop);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    clear();
}

void PhotoBox::showPhotoOf(const QString& key)
{
    showPhoto(loadPicture(m_FolderDatabase, key));
}

void PhotoBox::showPhoto(const QImage& photo)
{
    m_picture->setImage(photo);
    m_note->setVisible(!m_picture->hasImage());
}

void PhotoBox::clear()
{
    m_picture->setImage({});
    m_note->hide();
}

} // namespace sorandi
