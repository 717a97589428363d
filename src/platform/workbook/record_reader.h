#pragma once

#include "platform/workbook/format.h"

#include <QString>
#include <QStringDecoder>

namespace sorandi::xls {

/// A cursor over the records of a workbook stream. Reading past the end of a record goes on in the Continue record
/// that follows it; without one the file is damaged. The stream must outlive the reader.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView stream);

    /// The two say how texts are stored: in BIFF5 as bytes of a code page, in BIFF8 as Unicode.
    void setVersion(Version version) { m_version = version; }
    void setCodePage(quint16 codePage);

    /// Moves to the next record, leaving what was not read of this one.
    RecordType next();
    /// Makes the record at that offset of the stream the next one.
    void seek(quint32 offset) { m_nextRecord = offset; }
    /// The bytes left of this record, without its continuations.
    qint64 remaining() const { return m_data.size(); }
    /// Whether nothing is left of this record and it has no continuation.
    bool atEnd() const;

    template <typename Integer>
    Integer read()
    {
        quint64 value = 0;
        for (unsigned byte = 0; byte < sizeof(Integer); ++byte)
            value |= quint64{readByte()} << 8 * byte;
        return static_cast<Integer>(value);
    }
    void skip(qint64 size);
    /// A text whose length has just been read.
    QString readText(int length);

private:
    quint8 readByte();
    QByteArrayView take(qint64 size);
    void continueIfExhausted();
    QString readCodePageText(int length);
    QString readUnicodeText(int length);

    QByteArrayView m_stream;
    QByteArrayView m_data;
    qint64 m_nextRecord = 0;
    Version m_version = Version::Biff8;
    QStringDecoder m_decoder;
};

} // namespace sorandi::xls
