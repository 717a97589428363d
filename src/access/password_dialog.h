#pragma once

#include "widgets/context.h"
#include "widgets/dialog.h"

#include <functional>

namespace sorandi {
class Database;
}

namespace sorandi::access {

inline constexpr int passwordLength = 6;

/// A box that shows what is typed as "*". A `limit` of 0 takes any length.
TextBox* passwordBox(QWidget* window, const QString& name, int limit = passwordLength);

/// The opening of a window that the administrator alone may use: shows the administrator's NIP and name in their boxes
/// and hands the password box the focus. With no administrator recorded it says `refusal`, runs `refused` (which shuts
/// what a password would open), opens the window that records one, and returns false.
bool showAdministrator(Context& context, TextBox* nip, TextBox* name, TextBox* password, const QString& refusal,
                       const std::function<void()>& refused);

/// A modal window about one password, which shows the duty code or the NIP that the password belongs to.
class PasswordDialog : public Dialog {
public:
    /// Does nothing while the window may be left by its buttons only.
    void reject() override;

protected:
    PasswordDialog(Database& db, const QString& name, const QString& caption, const QString& codeBox,
                   const QString& code = {});

    /// Shadows Dialog's, to keep the window wide enough for its long caption.
    void setBody(const Item& body);

    /// Whether the window has a close box; it has one at first.
    void setClosable(bool closable);

    /// No password may be blank: says so, and hands the box back for another try.
    static bool refusedAsBlank(TextBox* box);

    Database& m_db;
    TextBox* const m_code;

private:
    bool m_closable = true;
};

} // namespace sorandi::access
