/*
 * Leads a test from the gate of its duty to a staged worksheet, and turns the outcome of staging
 * or processing into one message for the user.
 */
#include "editions/scoring/transfer_steps.h"

#include "access/gates.h"
#include "editions/scoring/score_transfers.h"
#include "platform/messages.h"

namespace sorandi::editions {

ImportOutcome importShownTest(Database& db, const QString& FolderDatabase, const Record& test, const char* sheetName,
                              const char* importError)
{
    // Asked before the staging, so a refused gate stages nothing; GateRefused goes back without a
    // message from here.
    if (!access::passSubjectGate(db, test["KodeMP"].text()))
        return ImportOutcome::GateRefused;
    if (const auto refusal = stageTransferWorkbook(db, FolderDatabase, test["KodeTes"].text(), sheetName)) {
        showError(QString(importError) + "\n" + refusal->reason);
        return ImportOutcome::Refused;
    }
    showInformation("Transfer file scan berhasil sukses... Lakukan proses penilaian.");
    return ImportOutcome::Staged;
}

void tellProcessed(const Processed& processed, const QString& endMessage)
{
    // The refusal is looked for first, because std::get<int> throws while the variant holds one.
    if (const auto* refusal = std::get_if<Refusal>(&processed))
        showWarning(refusal->reason);
    else if (std::get<int>(processed) == 0)
        showMessage("Tidak ada nilai yang diproses.");
    else
        showMessage(endMessage);
}

} // namespace sorandi::editions
