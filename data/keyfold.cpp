/*
 * Folds and compares key text in memory as COLLATE NOCASE does, changing ASCII letters only.
 * sameKey and compareKeys both go through foldedKey, so equality and order agree. keyTooCloseTo
 * adds the check that needs the database, running differOnlyInOtherLettersCase on the stored keys
 * until one is too close.
 */
#include "data/keyfold.h"

#include <QSqlQuery>

#include "data/database.h"

QString foldedKey(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

QString upperKey(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

bool sameKey(const QString& a, const QString& b)
{
    return foldedKey(a) == foldedKey(b);
}

int compareKeys(const QString& a, const QString& b)
{
    // NOCASE compares the UTF-8 bytes once A-Z are folded.
    const int c = foldedKey(a).toUtf8().compare(foldedKey(b).toUtf8());
    // QByteArray::compare promises only a sign, so it is brought down to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool differOnlyInOtherLettersCase(const QString& a, const QString& b)
{
    return !sameKey(a, b) && a.toCaseFolded() == b.toCaseFolded();
}

QString keyTooCloseTo(Database& db, const QString& table, const QString& column,
                      const QString& key)
{
    const QString typed = key.trimmed();
    // Only keys holding a character beyond ASCII can be too close.
    bool plain = true;
    for (const QChar c : typed)
        plain = plain && c.unicode() < 0x80;
    if (plain)
        return QString();
    // The engine's own folding stops at Z, so the column's keys are read and compared here.
    QSqlQuery q = db.read(QStringLiteral("SELECT trim(\"%1\") FROM \"%2\"").arg(column, table));
    while (q.next()) {
        const QString stored = q.value(0).toString();
        if (differOnlyInOtherLettersCase(stored, typed))
            return stored;
    }
    return QString();
}
