/*
 * Splits an SQL text into statements ready to run one at a time. Comments go first, line by line,
 * so a semicolon inside one cannot cut a statement; the rest is split at semicolons and trigger
 * bodies are joined up again.
 */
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
            // A doubled quote needs no case of its own: in 'it''s' the second quote closes the
            // text and the third reopens it.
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
    QString pending; // a trigger, whose body holds statements of its own up to its END
    // A trigger's pieces collect in pending, semicolons restored, until one ends in END.
    for (const QString& piece : lines.join(u'\n').split(u';')) {
        const QString s = pending.isEmpty() ? piece.trimmed() : pending + u';' + piece;
        pending.clear();
        if (s.trimmed().isEmpty())
            continue;
        if (s.trimmed().startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive)
            && !s.trimmed().endsWith(QLatin1String("END"), Qt::CaseInsensitive)) {
            pending = s;
            continue;
        }
        statements << s.trimmed();
    }
    // A trigger that never reached its END is still handed on, as the last statement.
    if (!pending.trimmed().isEmpty())
        statements << pending.trimmed();
    return statements;
}
