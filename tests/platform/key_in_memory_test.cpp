#include "platform/database.h"
#include "platform/key_stretching.h"
#include "platform/secret.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <span>

namespace sorandi {
namespace {

/// How many places of the process's memory hold a key in each form.
struct Copies {
    int raw = 0;
    /// The bytes that the stretching gave past the key's length, and which were cut off.
    int beyondKey = 0;
    /// Its hex text, in Latin-1 as in UTF-8.
    int hex = 0;
    int utf16Hex = 0;
    /// The file's password in UTF-8, as the program hands it to the engine.
    int password = 0;

    bool operator==(const Copies&) const = default;
};

void PrintTo(const Copies& copies, std::ostream* out)
{
    *out << "raw " << copies.raw << ", beyond the key " << copies.beyondKey << ", hex " << copies.hex << ", UTF-16 hex "
         << copies.utf16Hex << ", password " << copies.password;
}

/// Searches the writable memory of the process for a key and the password it was stretched from, as a dump of it
/// would be searched. A place is found by any piece of 16 bytes of a form, so that the first part that a growing
/// buffer gave back counts too. It holds them only xor'ed with a mask, and unmasks them only into pages of its own,
/// which it skips; and it takes no memory from the heap while it searches, where it could overwrite what it is
/// looking for.
class KeySearch {
public:
    /// `stretched` is the key and what its stretching gave past `keyLength`. Both are masked, and wiped.
    KeySearch(QByteArray stretched, int keyLength, QByteArray password = {})
        : m_keyLength(keyLength), m_stretchedLength(stretched.size()), m_passwordLength(password.size())
    {
        EXPECT_LE(m_stretchedLength, maximumLength);
        EXPECT_LE(m_passwordLength, maximumLength);
        for (int index = 0; index < m_stretchedLength; ++index)
            m_masked[index] = static_cast<unsigned char>(stretched[index] ^ mask);
        for (int index = 0; index < m_passwordLength; ++index)
            m_maskedPassword[index] = static_cast<unsigned char>(password[index] ^ mask);
        wipe(stretched);
        wipe(password);

        m_pages = static_cast<unsigned char*>(
            mmap(nullptr, pagesLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        EXPECT_NE(m_pages, MAP_FAILED);
    }

    /// The key of a file: 32 bytes, stretched from the password and the salt that begins the file.
    static KeySearch forFile(const QString& path, const QString& password)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray utf8 = password.toUtf8();
        // Two whole digests of the stretching: the key, and 8 bytes that a careless cut would leave behind it.
        QByteArray stretched = stretchedKey(utf8, file.read(16), 64000, 40);
        return {std::move(stretched), 32, std::move(utf8)};
    }

    ~KeySearch()
    {
        sodium_memzero(m_pages, pagesLength);
        munmap(m_pages, pagesLength);
    }

    KeySearch(const KeySearch&) = delete;
    KeySearch& operator=(const KeySearch&) = delete;

    Copies copies()
    {
        unmaskPatterns();
        readMaps();
        const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
        EXPECT_GE(memory, 0);
        for (const char* line = m_maps; line < m_mapsEnd;) {
            const char* const end = static_cast<const char*>(std::memchr(line, '\n', m_mapsEnd - line));
            std::uintptr_t start = 0;
            std::uintptr_t stop = 0;
            if (isSearched(line, start, stop))
                search(memory, start, stop);
            line = end ? end + 1 : m_mapsEnd;
        }
        close(memory);

        Copies copies;
        for (Pattern& pattern : std::span(m_patterns.data(), m_patternCount))
            copies.*pattern.form = std::max(copies.*pattern.form, pattern.found);
        sodium_memzero(m_pages, pagesLength);
        return copies;
    }

    /// Copies that a careless program would leave, one in each form: the stretching uncut, the key's hex text, the
    /// hex text in UTF-16, and the password.
    struct Planted {
        QByteArray stretched;
        QByteArray hex;
        QString utf16Hex;
        QByteArray password;

        ~Planted()
        {
            wipe(stretched);
            wipe(hex);
            sodium_memzero(utf16Hex.data(), utf16Hex.size() * sizeof(QChar));
            wipe(password);
        }
    };

    void plant(Planted& planted) const
    {
        planted.stretched = QByteArray(m_stretchedLength, Qt::Uninitialized);
        planted.hex = QByteArray(2 * m_keyLength, Qt::Uninitialized);
        planted.utf16Hex = QString(2 * m_keyLength, Qt::Uninitialized);
        planted.password = QByteArray(m_passwordLength, Qt::Uninitialized);
        for (int index = 0; index < m_stretchedLength; ++index)
            planted.stretched[index] = static_cast<char>(m_masked[index] ^ mask);
        for (int index = 0; index < m_passwordLength; ++index)
            planted.password[index] = static_cast<char>(m_maskedPassword[index] ^ mask);
        for (int index = 0; index < 2 * m_keyLength; ++index) {
            planted.hex[index] = hexDigit(index);
            planted.utf16Hex[index] = QLatin1Char(hexDigit(index));
        }
    }

private:
    static constexpr unsigned char mask = 0xa5;
    static constexpr int maximumLength = 128;
    static constexpr std::size_t piece = 16;
    static constexpr std::size_t bufferLength = std::size_t{1} << 20;
    static constexpr std::size_t mapsLength = std::size_t{4} << 20;
    static constexpr std::size_t patternsLength = 9 * maximumLength;
    static constexpr std::size_t pagesLength = bufferLength + mapsLength + patternsLength;
    // A piece of the key in UTF-16 is the longest pattern; a copy that straddles two reads is found in the second.
    static constexpr std::size_t overlap = 4 * piece;

    struct Pattern {
        const unsigned char* bytes = nullptr;
        std::size_t length = 0;
        int Copies::*form = nullptr;
        int found = 0;
    };

    char hexDigit(int index) const
    {
        const unsigned char byte = m_masked[index / 2] ^ mask;
        return "0123456789abcdef"[index % 2 == 0 ? byte >> 4 : byte & 15];
    }

    /// Pieces of `size` bytes, one after another, that cover the `length` bytes of a form; the last one ends with it.
    void addPieces(const unsigned char* bytes, std::size_t length, std::size_t size, int Copies::*form)
    {
        size = std::min(size, length);
        for (std::size_t offset = 0; offset < length; offset += size) {
            if (m_patternCount == m_patterns.size())
                return ADD_FAILURE() << "too many pieces";
            m_patterns[m_patternCount++] = {bytes + std::min(offset, length - size), size, form};
        }
    }

    /// The key in each form, written into the search's own pages after its buffers.
    void unmaskPatterns()
    {
        unsigned char* raw = m_pages + bufferLength + mapsLength;
        unsigned char* hex = raw + m_stretchedLength;
        unsigned char* utf16 = hex + 2 * m_keyLength;
        unsigned char* password = utf16 + 4 * m_keyLength;
        for (int index = 0; index < m_stretchedLength; ++index)
            raw[index] = m_masked[index] ^ mask;
        for (int index = 0; index < m_passwordLength; ++index)
            password[index] = m_maskedPassword[index] ^ mask;
        for (int index = 0; index < 2 * m_keyLength; ++index) {
            hex[index] = hexDigit(index);
            utf16[2 * index] = hexDigit(index);
            utf16[2 * index + 1] = 0;
        }
        m_patternCount = 0;
        addPieces(raw, m_keyLength, piece, &Copies::raw);
        // The byte after a key that was cut off its stretching holds the byte array's closing zero.
        if (m_stretchedLength > m_keyLength + 1)
            addPieces(raw + m_keyLength + 1, m_stretchedLength - m_keyLength - 1, piece, &Copies::beyondKey);
        addPieces(hex, 2 * m_keyLength, 2 * piece, &Copies::hex);
        addPieces(utf16, 4 * m_keyLength, 4 * piece, &Copies::utf16Hex);
        addPieces(password, m_passwordLength, piece, &Copies::password);
    }

    void readMaps()
    {
        m_maps = reinterpret_cast<char*>(m_pages + bufferLength);
        m_mapsEnd = m_maps;
        const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        EXPECT_GE(maps, 0);
        while (const ssize_t read = ::read(maps, m_mapsEnd, m_maps + mapsLength - m_mapsEnd))
            if (read < 0 || (m_mapsEnd += read) == m_maps + mapsLength)
                break;
        close(maps);
        EXPECT_LT(m_mapsEnd, m_maps + mapsLength) << "the list of mappings is longer than its room";
    }

    /// Whether the mapping of the line may be written to. The search's own pages are skipped, and, under the
    /// address sanitizer, its shadow of the whole address space: terabytes of reserved pages that hold no data.
    bool isSearched(const char* line, std::uintptr_t& start, std::uintptr_t& stop) const
    {
        char permissions[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &start, &stop, permissions) != 3 || permissions[1] != 'w')
            return false;
        const auto own = reinterpret_cast<std::uintptr_t>(m_pages);
        if (start < own + pagesLength && own < stop)
            return false;
#if defined(__SANITIZE_ADDRESS__)
        // Where the shadow of x86-64 Linux lies.
        if (start >= 0x7fff8000UL && stop <= 0x10007fff8000UL)
            return false;
#endif
        return true;
    }

    /// Reads the mapping through the process's memory file, which refuses a page that cannot be read where a
    /// direct read would crash, and counts every place that holds a pattern.
    void search(int memory, std::uintptr_t start, std::uintptr_t stop)
    {
        for (std::uintptr_t address = start; address < stop; address += bufferLength - overlap) {
            const std::size_t wanted = std::min<std::uintptr_t>(bufferLength, stop - address);
            const ssize_t read = pread(memory, m_pages, wanted, static_cast<off_t>(address));
            if (read <= 0)
                continue;
            // A place within the overlap was counted by the read before.
            const unsigned char* const first = m_pages + (address == start ? 0 : overlap);
            for (Pattern& pattern : std::span(m_patterns.data(), m_patternCount)) {
                const unsigned char* from = m_pages;
                const unsigned char* const last = m_pages + read;
                while (const auto* found = static_cast<const unsigned char*>(
                           memmem(from, last - from, pattern.bytes, pattern.length))) {
                    if (found + pattern.length > first)
                        ++pattern.found;
                    from = found + 1;
                }
            }
            if (address + wanted >= stop)
                break;
        }
    }

    int m_keyLength;
    int m_stretchedLength;
    int m_passwordLength;
    unsigned char m_masked[maximumLength] = {};
    unsigned char m_maskedPassword[maximumLength] = {};
    unsigned char* m_pages = nullptr;
    char* m_maps = nullptr;
    char* m_mapsEnd = nullptr;
    std::array<Pattern, 64> m_patterns;
    std::size_t m_patternCount = 0;
};

TEST(KeyInMemory, NoCopyOfTheKeyIsLeftOnceTheFileIsClosed)
{
    // Long enough to be told from whatever else the memory holds.
    const QString password = "kunci sekolah 60925";
    const QTemporaryDir folder;
    const QString path = folder.filePath("penilaian.mdb");
    Database::create(path, password, [](Database& fresh) { fresh.execute("CREATE TABLE siswa (Nama TEXT)"); });
    KeySearch search = KeySearch::forFile(path, password);

    // The key stretched by the engine for the new file, by the program at the opening, ahead on another thread, and
    // ahead for an opening that never comes.
    Database::open(path, password).execute("INSERT INTO siswa VALUES ('Ani')");
    Database::prepareKey(path, password);
    EXPECT_EQ(Database::open(path, password).keySource(), Database::KeySource::PreparedAhead);
    Database::prepareKey(path, password);
    Database::prepareKey(folder.filePath("lain.mdb"), password);
    EXPECT_EQ(search.copies(), Copies{});

    // The search finds what it looks for.
    KeySearch::Planted planted;
    search.plant(planted);
    EXPECT_EQ(search.copies(), (Copies{.raw = 1, .beyondKey = 1, .hex = 1, .utf16Hex = 1, .password = 1}));
}

TEST(KeyInMemory, AStretchedKeyWipedToItsLengthLeavesNoPartOfItselfBehind)
{
    // A key cut from two digests, and one for which the buffer that takes the digests would grow.
    for (const int length : {32, 100}) {
        const int wholeDigests = (length + 19) / 20 * 20;
        KeySearch search(stretchedKey("60925", "garam", 2, wholeDigests), length);
        QByteArray key = stretchedKey("60925", "garam", 2, length);
        sodium_memzero(key.data(), key.size());
        key = QByteArray();
        EXPECT_EQ(search.copies(), Copies{}) << length;
    }
}

} // namespace
} // namespace sorandi
