#pragma once

#include <QLineEdit>

// The masked edit box: a fixed number of optional digit positions with the prompt
// character "_" (drawn blank). Digits overwrite the positions they are typed into.
class MaskedField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr QChar kPrompt = QLatin1Char('_');
    static constexpr QChar kShownBlank = QLatin1Char(' ');

    explicit MaskedField(int digits, QWidget* parent = nullptr);

    int digitCount() const { return m_digits; }
    void setDigitCount(int digits);

    // The field's text with the prompt character in every unfilled position ("_5__";
    // "____" when empty), as the old masked edit box reported it. QLineEdit::text() leaves
    // the prompt characters out.
    QString maskText() const;
    // The digits typed, prompt characters dropped ("_5_7" -> "57").
    QString digitsOnly() const;

protected:
    // "_" and a space keep their meaning although blanks are drawn as spaces.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_digits = 0;
};
