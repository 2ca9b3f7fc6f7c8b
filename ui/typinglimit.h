#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// A limit on what the operator can type into a box, which text the program puts there
// itself (a date with a four-digit year, money) may exceed: typing cannot make the text
// longer than the limit, or than the program's text is, while deleting always works.
// QLineEdit's own maxLength would cut the program's text down.
class TypingLimit : public QValidator
{
    Q_OBJECT
public:
    TypingLimit(QLineEdit* field, int limit);

    State validate(QString& input, int& pos) const override;
    int limit() const { return m_limit; }
    // The next text may be this long; the field calls it through setFieldText.
    void admit(qsizetype length) { m_current = length; }

private:
    int m_limit;
    qsizetype m_current = 0;
};

// Gives the field a typing limit (owned by the field).
void setTypingLimit(QLineEdit* field, int limit);

// Puts the program's own text into a field, whatever its typing limit.
void setFieldText(QLineEdit* field, const QString& text);
