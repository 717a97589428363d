/*
 * Password windows that decide whether the user may go on, and the functions that run them. Gate
 * builds the window and handles both buttons; each derived gate supplies check(), which lets the
 * user in, asks again or closes the window. The subject gate tests the password against a given
 * code, while the other two learn from the password who is logging in and pass the Login to
 * admit(). The subject gate is preceded by a window for a first password where the duty has none.
 */
#include "access/gates.h"

#include "access/duty_password_windows.h"

namespace sorandi::access {

Gate::Gate(Database& db, const Texts& texts)
    : PasswordDialog(db, texts.name, texts.caption, texts.codeBox), strMsg(texts.cancelled)
{
    // A note is a long text, so it wraps, is centred and gets a row of its own; the short length
    // hint sits beside the password box on one line.
    const bool hasNote = !texts.note.isEmpty();
    auto* note = new Label(this, "lblNote", hasNote ? texts.note : "Max. 6 digit", Label::Style::Warning);
    note->setWordWrap(hasNote);
    if (hasNote)
        note->setAlignment(Qt::AlignCenter);

    const Buttons buttons{cmdOK, cmdCancel};
    if (hasNote)
        setBody(Column{note, Form{{texts.codeLabel, m_code}, {"Password", txtPassword}}, buttons});
    else
        setBody(Column{Form{{texts.codeLabel, m_code}, {"Password", txtPassword, note}}, buttons});
    setKeyButtons(cmdOK, cmdCancel);

    // The virtual check() is reached only on a click, when the derived gate is fully built.
    onClick(cmdOK, [this] {
        if (!refusedAsBlank(txtPassword))
            check(txtPassword->text());
    });
    // strMsg is read at the click, so a text set after construction, as passSubjectGate does, is
    // the one shown.
    onClick(cmdCancel, [this] {
        showMessage(strMsg, "Password");
        reject();
    });
}

void Gate::askAgain(const QString& message)
{
    showMessage(message, "Password");
    focusOn(txtPassword);
}

// Refused closes the gate without a message from here, WrongCase leaves it open for another try,
// and Accepted closes it and greets the user by name.
void Gate::admit(const Login& login, const QString& wrongCase)
{
    switch (login.check) {
    case PasswordCheck::Refused:
        return reject();
    case PasswordCheck::WrongCase:
        return askAgain(wrongCase);
    case PasswordCheck::Accepted:
        // Puts the code that was found into the box, which for the staff gate has been empty until
        // now.
        m_code->setText(login.code);
        accept();
        return showMessage("Selamat datang " + login.name + " Silahkan masuk...");
    }
}

frmPwdGet::frmPwdGet(Database& db, const QString& KodeMP)
    : Gate(db, {.name = "frmPwdGet",
                .caption = "Masukkan Password Guru Mata Pelajaran",
                .codeLabel = "Kode MP",
                .codeBox = "txtKodeMP",
                .cancelled = "Password Tidak Syah, Data tidak di Update"})
{
    // check() reads the code back from this box, so it must be set before the gate is shown.
    m_code->setText(KodeMP);
}

void frmPwdGet::check(const QString& typed)
{
    if (opensSubjectDuty(m_db, m_code->text(), typed))
        accept();
    else
        askAgain("Password KodeMP Salah");
}

frmPwdBKGet::frmPwdBKGet(Database& db)
    : Gate(db, {.name = "frmPwdBKGet",
                .caption = "Masukkan Password Wali kelas/BK/TU",
                .codeLabel = "Kode BK",
                .codeBox = "txtKodeBK",
                .cancelled = "Password Tidak Sah, Data tidak dapat di Update"})
{
}

void frmPwdBKGet::check(const QString& typed)
{
    admit(checkStaffPassword(m_db, typed), "Password KodeBK Salah");
}

frmPwdAdmin::frmPwdAdmin(Database& db)
    : Gate(db,
           {.name = "frmPwdAdmin",
            .caption = "Password Admin",
            .codeLabel = "NIP Admin",
            .codeBox = "txtKodeAdmin",
            .cancelled = "Password Tidak Sah, Data tidak dapat di Update",
            .note = "Seting maksimum kehadiran untuk persyaratan Kenaikan Kelas harus sepengetahuan ADMINISTRATOR!"})
{
}

void frmPwdAdmin::opened()
{
    // Shows whose password is wanted before anything is typed; check() itself does not use this
    // NIP.
    if (const auto NIP = administratorNIP(m_db))
        m_code->setText(*NIP);
    else
        showError("Data Administrator yang bertanggungjawab terhadap pengoperasian VKQ belum di-setup. Anda tidak "
                  "dapat melakukan seting persyaratan kenaikan kelas.");
}

void frmPwdAdmin::check(const QString& typed)
{
    admit(checkAdministratorPassword(m_db, typed), "Password Administrator Salah");
}

bool passSubjectGate(Database& db, const QString& KodeMP, const QString& strMsg)
{
    // Built before the first-password window because its strMsg, replaced or not, is also the text
    // for giving up there. An empty strMsg keeps the gate's own.
    frmPwdGet gate(db, KodeMP);
    if (!strMsg.isEmpty())
        gate.strMsg = strMsg;
    if (awaitsFirstPassword(db, KodeMP)) {
        // Tells apart two ways in which the window can end with OK: the password was written, or
        // setFirstSubjectPassword returned false and wrote nothing. Only the first opens the gate
        // at once.
        bool stored = false;
        const auto store = [&](const QString& password) { stored = setFirstSubjectPassword(db, KodeMP, password); };
        if (!frmPwdSet(db, KodeMP, store).showModal()) {
            showMessage(gate.strMsg, "Password");
            return false;
        }
        if (stored)
            return true;
        // Another computer gave the duty its password meanwhile, which the gate asks for now.
    }
    return gate.LoginSucceeded();
}

bool passStaffGate(Database& db)
{
    return frmPwdBKGet(db).LoginSucceeded();
}

bool passAdministratorGate(Database& db)
{
    return frmPwdAdmin(db).LoginSucceeded();
}

} // namespace sorandi::access
