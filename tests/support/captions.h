#pragma once

#include <QString>

// A caption as the operator reads it: the "&" that marks its Alt letter left out ("&&" is
// one ampersand).
inline QString shownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
