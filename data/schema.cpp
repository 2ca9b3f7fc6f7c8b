#include "data/schema.h"

qsizetype sqlCommentStart(QStringView line)
{
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'-' && i + 1 < line.size() && line[i + 1] == u'-') {
            return i;
        }
    }
    return -1;
}

QStringList sqlStatements(const QString& sqlText)
{
    QStringList lines;
    for (const QString& line : sqlText.split(u'\n')) {
        const qsizetype comment = sqlCommentStart(line);
        if (comment < 0) {
            lines << line;
            continue;
        }
        QString code = line.left(comment);
        while (!code.isEmpty() && code.back().isSpace())
            code.chop(1);
        if (!code.trimmed().isEmpty())
            lines << code;
    }
    QStringList statements;
    for (const QString& s : lines.join(u'\n').split(u';')) {
        if (!s.trimmed().isEmpty())
            statements << s.trimmed();
    }
    return statements;
}
