#include "ui/fixedfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont fixedPitchFont(int pointSize)
{
    // Faces that are fixed pitch with real bold and italic styles, in order of preference;
    // the system's own fixed font (which may lack an italic, or not report itself as fixed
    // pitch) only when none of them is installed.
    static const QStringList kPreferred = {QStringLiteral("Courier New"),
                                           QStringLiteral("DejaVu Sans Mono"),
                                           QStringLiteral("Liberation Mono"),
                                           QStringLiteral("Nimbus Mono PS")};
    const QStringList installed = QFontDatabase::families();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const QString& family : kPreferred) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font = QFont(family);
            break;
        }
    }
    font.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    font.setFixedPitch(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}
