#include "ui/typinglimit.h"

#include <algorithm>

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* field, int limit)
    : QValidator(field)
    , m_limit(limit)
    , m_current(field->text().size())
{
    // The field's text is already the new one when the validator is asked, so the length
    // to compare with is the one of the last accepted change.
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_current = text.size(); });
}

QValidator::State TypingLimit::validate(QString& input, int& /*pos*/) const
{
    return input.size() <= std::max<qsizetype>(m_limit, m_current) ? Acceptable : Invalid;
}

void setTypingLimit(QLineEdit* field, int limit)
{
    field->setValidator(new TypingLimit(field, limit));
}

void setFieldText(QLineEdit* field, const QString& text)
{
    if (auto* limit = field->findChild<TypingLimit*>(QString(), Qt::FindDirectChildrenOnly))
        limit->admit(text.size());
    field->setText(text);
}
