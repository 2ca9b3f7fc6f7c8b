#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// A family the font database draws with one width for every character. DejaVu Sans Mono comes
// first: the package depends on its upright, bold and oblique faces, so a report prints alike
// on every desk (Qt would slant the upright face where the oblique one is missing). Then
// Courier New, then the system's fixed font, which is not taken on trust: on some machines it
// resolves to a family that is not fixed pitch (a variable "Mono" font).
QString fixedPitchFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString& preferred : {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New")}) {
        if (families.contains(preferred, Qt::CaseInsensitive))
            return preferred;
    }
    const QFontInfo system(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (system.fixedPitch())
        return system.family();
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) && QFontInfo(QFont(family)).fixedPitch())
            return family;
    }
    return system.family();
}

} // namespace

QFont fixedPitchFont(int pointSize)
{
    static const QString family = fixedPitchFamily();
    QFont font(family);
    font.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    font.setFixedPitch(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}
