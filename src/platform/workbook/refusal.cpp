/*
 * Pairs each cause of refusal with the Indonesian sentence the user will read. refusal() only
 * builds the result and does not throw it, so a caller can either throw or return it. The sheet's
 * name enters the words for a missing worksheet alone.
 */
#include "platform/workbook/refusal.h"

namespace sorandi::xls {
namespace {

QString reason(Cause cause, const QString& sheetName)
{
    switch (cause) {
    case Cause::MissingFile:
        return "File tidak ditemukan.";
    case Cause::Unreadable:
        return "File tidak dapat dibuka. Periksa hak aksesnya dan tutup program lain yang memakainya.";
    case Cause::TooLarge:
        return "File terlalu besar. Salin data yang diperlukan saja ke file baru.";
    case Cause::OtherFormat:
        return "Format file bukan .xls (mungkin .xlsx, .ods atau teks). Simpan ulang sebagai Excel 97-2003 (.xls).";
    case Cause::OlderExcel:
        return "Format file adalah Excel versi lama (sebelum Excel 5.0). Simpan ulang sebagai Excel 97-2003 (.xls).";
    case Cause::Protected:
        return "File diproteksi. Simpan ulang tanpa password dan tanpa proteksi workbook.";
    case Cause::Damaged:
        return "File rusak. Buka dengan program spreadsheet, lalu simpan ulang sebagai .xls.";
    case Cause::MissingWorksheet:
        return "Worksheet \"" + sheetName + "\" tidak ditemukan.";
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // that checks switches can point out a cause without words.
    return {};
}

} // namespace

WorkbookRefusal refusal(Cause cause, const QString& sheetName)
{
    return {cause, reason(cause, sheetName)};
}

} // namespace sorandi::xls
