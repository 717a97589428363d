#include "printing/font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <map>

namespace sorandi {
namespace {

struct Substitute {
    QString family;
    bool bold = false;
};

Substitute substituteFor(const QString& face)
{
    static const QHash<QString, Substitute> substitutes = {
        {"Arial Black", {"Liberation Sans", true}},
        {"Times New Roman", {"Liberation Serif"}},
        {"Courier New", {"Liberation Mono"}},
        {"Verdana", {"DejaVu Sans"}},
    };
    // "Sans Serif" is no face but the desktop's alias, whose widths differ from one computer to the next.
    static const QStringList installed = QFontDatabase::families();
    if (face != "Sans Serif" && installed.contains(face))
        return {face};
    return substitutes.value(face, {"Liberation Sans"});
}

/// Texts are measured at one large size and scaled, so that no screen's pixels round the result.
constexpr int measuringSize = 1000;

/// A face's measures. Those of the Latin letters are kept, because asking the font takes most of a long list's time.
struct Metrics {
    explicit Metrics(const QFont& font) : ofFont(font)
    {
        for (char16_t letter = 0; double& width : latinWidths)
            width = ofFont.horizontalAdvance(QChar(letter++));
    }

    QFontMetricsF ofFont;
    std::array<double, 0x100> latinWidths;
};

const Metrics& metricsOf(const Font& font)
{
    // Never destroyed: fonts must not outlive the application object, which goes before any static.
    static auto& known = *new std::map<std::tuple<QString, bool, bool>, Metrics>;
    const std::tuple key(font.face, font.bold, font.italic);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    QFont large = installedFont(font);
    large.setPixelSize(measuringSize);
    return known.emplace(key, Metrics(large)).first->second;
}

} // namespace

double textWidth(const QString& text, const Font& font)
{
    // Without kerning a text is as wide as its letters together, and adding those up is far faster than shaping it.
    const Metrics& metrics = metricsOf(font);
    double width = 0;
    if (std::ranges::all_of(text, [](QChar letter) { return letter.unicode() < 0x100; }))
        for (const QChar letter : text)
            width += metrics.latinWidths[letter.unicode()];
    else
        width = metrics.ofFont.horizontalAdvance(text);
    return width / measuringSize * font.size * centimetresPerPoint;
}

QFont installedFont(const Font& font)
{
    const Substitute substitute = substituteFor(font.face);
    QFont installed(substitute.family);
    installed.setBold(font.bold || substitute.bold);
    installed.setItalic(font.italic);
    installed.setKerning(false);
    installed.setHintingPreference(QFont::PreferNoHinting);
    return installed;
}

} // namespace sorandi
