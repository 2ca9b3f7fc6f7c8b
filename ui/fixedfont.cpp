#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// A family the font database draws with one width for every character. The system's fixed
// font comes first, but it is not taken on trust: on some machines it resolves to a family
// that is not fixed pitch (a variable "Mono" font).
QString fixedPitchFamily()
{
    static const QString kPreferred = QStringLiteral("Courier New");
    if (QFontDatabase::families().contains(kPreferred, Qt::CaseInsensitive))
        return kPreferred;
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
