#pragma once

#include "printing/document.h"

// Reading a printed document the way a person does.

namespace sorandi::test {

/// The lines from top to bottom: the texts that stand side by side, from left to right, trimmed and joined by "|".
QStringList linesOf(const Page& page);
QStringList linesOf(const Document& document);

/// The first line that holds this text; empty when none does.
QString lineWith(const Document& document, const QString& text);

/// The first text that reads exactly so, to check its place or font. Throws when there is none.
Text findText(const Page& page, const QString& text);

/// The `count` lines that begin with the first one holding `text`.
QStringList linesFrom(const Document& document, const QString& text, int count);

} // namespace sorandi::test
