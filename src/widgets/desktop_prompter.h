#pragma once

#include "widgets/dialog.h"

namespace sorandi {

/// Talks to the user through real message boxes and dialogs.
class DesktopPrompter : public WindowPrompter {
public:
    void show(const Message& message) override;
    bool confirm(const Message& question) override;
    std::optional<QString> askText(const Message& prompt, const QString& proposal) override;
    std::optional<QString> askFile(const FileRequest& request) override;
    void run(Dialog& dialog) override;
};

} // namespace sorandi
