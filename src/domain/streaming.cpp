/*
 * Reads what a programme demands of its key subjects and supplies its code and advice text. The
 * lists are indexed by the value of Programme, so their entries must keep the order of that enum,
 * with an empty one first for no programme.
 */
#include "domain/streaming.h"

#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi {

QString programmeCode(Programme programme)
{
    constexpr std::array codes = {"", "IPA", "IPS", "IPB"};
    return codes.at(static_cast<std::size_t>(programme));
}

QString adviceText(bool advised)
{
    return advised ? "Disarankan" : "-";
}

Number KeySubject::target(std::optional<StreamingMode> mode) const
{
    // A target of 0 is met by any mark, whereas no value would fail every comparison.
    if (!mode)
        return 0;
    return mode == StreamingMode::Mastery ? TargetSKBM : TargetSeleksi;
}

QStringList keySubjectCodes(Programme programme)
{
    static const std::array<QStringList, 4> codes = {
        {{}, {"Fis", "Kim", "Bio"}, {"Geo", "Eko", "Sos"}, {"Ind", "Eng", "Asg"}}};
    return codes.at(static_cast<std::size_t>(programme));
}

StreamingCriteria readStreamingCriteria(Database& db, Programme programme)
{
    const QStringList codes = keySubjectCodes(programme);
    Records rows = db.select("SELECT * FROM " + streamingTable(programme) + " ORDER BY rowid");
    // Pads missing rows with empty ones and drops surplus rows, so each code has a row at its
    // index.
    rows.resize(codes.size());

    StreamingCriteria criteria;
    // The mode is read from the first row alone, and stays unset unless it is 1 or 2.
    for (const StreamingMode mode : {StreamingMode::Mastery, StreamingMode::Selection})
        if (rows.front()["NoMP"].integer() == static_cast<int>(mode))
            criteria.mode = mode;
    // Rows and codes are paired by position: the second row of IPA holds the targets of "Kim".
    for (qsizetype index = 0; index < codes.size(); ++index)
        criteria.subjects.push_back(
            {subjectSlot(codes[index]), rows[index]["TargetSKBM"].number(), rows[index]["TargetSeleksi"].number()});
    return criteria;
}

} // namespace sorandi
