#pragma once

#include "printing/document.h"

namespace sorandi {

/// Where finished documents go: the desktop's printer in the program, a list in tests.
class Printer {
public:
    virtual ~Printer() = default;

    /// Returns a sentence that says where the document went. Not getting it there is a Failure.
    virtual QString print(const Document& document) = 0;
};

/// The default printer. Without one, or when SORANDI_PDF_DIR names a folder, documents become PDF files.
class DesktopPrinter : public Printer {
public:
    explicit DesktopPrinter(QString FolderDatabase) : m_FolderDatabase(std::move(FolderDatabase)) {}

    QString print(const Document& document) override;

private:
    QString m_FolderDatabase;
};

/// Writes the document into the folder under its title, numbered where that name is taken, and returns the path.
QString writePdf(const Document& document, const QString& folder);

/// Hands the document to the print queue of that name. A queue that does not take it is a Failure.
void spool(const Document& document, const QString& printerName);

} // namespace sorandi
