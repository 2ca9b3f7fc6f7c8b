#pragma once

#include <QList>
#include <QWidget>

#include "settings/hallformatinput.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The fields of the hall's format: currency, separators, dates, clock, CSV and language,
// with a line that shows an amount and a date as they will be written. The first start and
// the settings screen both hold them.
class HallFormatFields : public QWidget
{
    Q_OBJECT
public:
    explicit HallFormatFields(QWidget* parent = nullptr);

    void show(const HallFormat& format);
    HallFormatInput typed() const;
    // In the keyboard order of the form.
    QList<QWidget*> fields() const;

private:
    void showSample();

    QLineEdit* m_txtCurrencyCode;
    QLineEdit* m_txtCurrencySymbol;
    QComboBox* m_cboSymbolPlace;
    QCheckBox* m_chkNegativeParentheses;
    QComboBox* m_cboDecimalSeparator;
    QComboBox* m_cboGroupSeparator;
    QComboBox* m_cboDateFormat;
    QCheckBox* m_chkClock24;
    QCheckBox* m_chkCsvByteOrderMark;
    QComboBox* m_cboLanguage;
    QLabel* m_lblSample;
};
