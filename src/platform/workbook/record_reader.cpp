#include "platform/workbook/record_reader.h"

#include "platform/workbook/bytes.h"

#include <algorithm>

namespace sorandi::xls {
namespace {

constexpr quint16 westernCodePage = 1252;

namespace textFlag {
constexpr quint8 wide = 0x01;
constexpr quint8 phonetic = 0x04;
constexpr quint8 rich = 0x08;
} // namespace textFlag

QByteArray encodingName(quint16 codePage)
{
    if (codePage == 10000 || codePage == 0x8000)
        return "macintosh";
    // 0x8001 is an older number of the Western page, and 1200 (UTF-16) says nothing about texts of single bytes.
    const bool isWestern = codePage == 0x8001 || codePage == 1200;
    return "cp" + QByteArray::number(isWestern ? westernCodePage : codePage);
}

} // namespace

RecordReader::RecordReader(QByteArrayView stream) : m_stream(stream)
{
    setCodePage(westernCodePage);
}

void RecordReader::setCodePage(quint16 codePage)
{
    m_decoder = QStringDecoder(encodingName(codePage).constData(), QStringDecoder::Flag::Stateless);
    // Exam numbers, answers and scores are ASCII, which is the same in every code page.
    if (!m_decoder.isValid())
        m_decoder = QStringDecoder(QStringDecoder::Latin1);
}

RecordType RecordReader::next()
{
    const RecordType type{integerAt<quint16>(m_stream, m_nextRecord)};
    m_data = slice(m_stream, m_nextRecord + 4, integerAt<quint16>(m_stream, m_nextRecord + 2));
    m_nextRecord += 4 + m_data.size();
    return type;
}

bool RecordReader::atEnd() const
{
    return m_data.isEmpty() && RecordType{integerAt<quint16>(m_stream, m_nextRecord)} != RecordType::Continue;
}

void RecordReader::skip(qint64 size)
{
    while (size > 0) {
        continueIfExhausted();
        size -= take(std::min(size, remaining())).size();
    }
}

QString RecordReader::readText(int length)
{
    return m_version == Version::Biff8 ? readUnicodeText(length) : readCodePageText(length);
}

quint8 RecordReader::readByte()
{
    continueIfExhausted();
    return take(1).front();
}

QByteArrayView RecordReader::take(qint64 size)
{
    const QByteArrayView taken = slice(m_data, 0, size);
    m_data = m_data.sliced(size);
    return taken;
}

void RecordReader::continueIfExhausted()
{
    while (m_data.isEmpty())
        require(next() == RecordType::Continue);
}

QString RecordReader::readCodePageText(int length)
{
    QByteArray bytes;
    while (bytes.size() < length)
        bytes += read<char>();
    return m_decoder.decode(bytes);
}

QString RecordReader::readUnicodeText(int length)
{
    if (length == 0 && atEnd()) // Some programs leave out the flags of an empty text.
        return {};
    quint8 flags = readByte();
    const qint64 formattingSize = flags & textFlag::rich ? 4 * read<quint16>() : 0;
    const qint64 phoneticSize = flags & textFlag::phonetic ? read<quint32>() : 0;
    QString text;
    while (text.size() < length) {
        if (m_data.isEmpty()) // Each continuation says anew how wide its characters are.
            flags = readByte();
        else
            text += QChar(flags & textFlag::wide ? read<quint16>() : read<quint8>());
    }
    skip(formattingSize + phoneticSize);
    return text;
}

} // namespace sorandi::xls
