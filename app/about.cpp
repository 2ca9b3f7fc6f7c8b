/*
 * Puts together the text of the About box, one list item per line, joined with line breaks at the
 * end so that an empty item becomes a blank line.
 */
#include "app/about.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(About)
};

} // namespace

QString aboutText()
{
    QStringList lines;
    // QStringLiteral takes only a string literal, so the build must define TAVORO_VERSION with its
    // quotes.
    lines << Texts::tr("Tavoro %1").arg(QStringLiteral(TAVORO_VERSION));
    lines << Texts::tr("The front desk of a pool hall.");
    lines << QString();
    lines << Texts::tr(
        "Tavoro is free software: you can redistribute it and/or modify it under the "
        "terms of the GNU General Public License as published by the Free Software "
        "Foundation, either version 3 of the License, or (at your option) any later "
        "version (GPL-3.0-or-later). It comes with no warranty.");
    lines << Texts::tr(
        "The full text of the licence is in /usr/share/common-licenses/GPL-3 (named by "
        "/usr/share/doc/tavoro/copyright), in the file LICENSE of the source, and at "
        "https://www.gnu.org/licenses/gpl-3.0.html.");
    lines << QString();
    lines << Texts::tr("Built on:");
    // qVersion() names the Qt library loaded at run time, which can be newer than the one the
    // program was compiled with. The sodium version below is likewise asked of the library itself.
    lines << Texts::tr("Qt %1 (Widgets, SQL, Print Support), under the GNU LGPL 3.0")
                 .arg(QString::fromLatin1(qVersion()));
    lines << Texts::tr("Qt Charts, under the GNU GPL 3.0");
    lines << Texts::tr("libsodium %1, under the ISC licence")
                 .arg(QString::fromLatin1(sodium_version_string()));
    lines << Texts::tr("SQLite, in the public domain");
    lines << Texts::tr("libpq, PostgreSQL's client library, under the PostgreSQL Licence");
    return lines.join(u'\n');
}
