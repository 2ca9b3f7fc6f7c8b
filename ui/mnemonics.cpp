#include "ui/mnemonics.h"

#include "ui/translation.h"

QString withMnemonic(const QString& caption, QChar letter)
{
    // A translation marks its own letters, chosen for its own screens.
    if (translationInUse())
        return caption;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[i + 1] != u'&')
            return caption;
        if (caption[i] == u'&')
            ++i;
    }
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return caption.left(at) + u'&' + caption.mid(at);
    return caption;
}
