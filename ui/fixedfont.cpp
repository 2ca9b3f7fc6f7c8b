#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont fixedPitchFont(int pointSize)
{
    static const QString kPreferred = QStringLiteral("Courier New");
    QFont font = QFontDatabase::families().contains(kPreferred, Qt::CaseInsensitive)
                     ? QFont(kPreferred)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    font.setFixedPitch(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}
