/*
 * The common ground of the password windows: a masked box, a disabled box for the code or NIP, a
 * blank check and control over closing. It also opens administrator-only windows by showing who
 * the administrator is, or by sending the user to frmAdmin when there is none.
 */
#include "access/password_dialog.h"

#include "access/passwords.h"
#include "platform/messages.h"
#include "widgets/events.h"

#include <QWindow>

namespace sorandi::access {

TextBox* passwordBox(QWidget* window, const QString& name, int limit)
{
    return new TextBox(window, name, {.limit = limit, .password = true, .width = 12});
}

bool showAdministrator(Context& context, TextBox* nip, TextBox* name, TextBox* password, const QString& refusal,
                       const std::function<void()>& refused)
{
    if (const auto teacher = administrator(context.db)) {
        nip->setText(teacher->NIP);
        name->setText(teacher->NamaGuru);
        focusOn(password);
        return true;
    }
    // The caller's window is shut off by refused() before frmAdmin opens over it.
    showError(refusal, "Error");
    refused();
    context.openWindow("frmAdmin");
    return false;
}

PasswordDialog::PasswordDialog(Database& db, const QString& name, const QString& caption, const QString& codeBox,
                               const QString& code)
    : Dialog(name, caption), m_db(db), m_code(new TextBox(this, codeBox, {.width = 12}))
{
    m_code->setText(code);
    // Disabled for the user only; the dialogs still read and set its text in code.
    m_code->setEnabled(false);
}

void PasswordDialog::reject()
{
    // Qt routes Escape and the close box through reject(), so this test holds the window open
    // against both.
    if (m_closable)
        Dialog::reject();
}

void PasswordDialog::setBody(const Item& body)
{
    Panel* sheet = (new Panel(this, {}))->containing(body);
    sheet->setMinimumWidth(360);
    Dialog::setBody(sheet);
}

void PasswordDialog::setClosable(bool closable)
{
    m_closable = closable;
    // Qt heeds the removal of the close button only when CustomizeWindowHint is set as well.
    const Qt::WindowFlags flags =
        (windowFlags() | Qt::CustomizeWindowHint).setFlag(Qt::WindowCloseButtonHint, closable);
    // Changing a widget's flags hides it, which would end a dialog that is on screen.
    if (isVisible())
        windowHandle()->setFlags(flags);
    else
        setWindowFlags(flags);
}

bool PasswordDialog::refusedAsBlank(TextBox* box)
{
    // Blanks alone count as empty, since passwords are trimmed before they are stored. True means
    // refused, and the caller must stop.
    if (!box->text().trimmed().isEmpty())
        return false;
    showMessage("Password tidak boleh kosong", "Error");
    focusOn(box);
    return true;
}

} // namespace sorandi::access
