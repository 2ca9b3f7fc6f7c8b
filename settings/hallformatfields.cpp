/*
 * Builds the entry form for how a hall writes money, dates and times, and converts between a
 * HallFormat and the widgets. The constructor creates the widgets, connects the ones the sample
 * depends on, and fills them from a default HallFormat. From then on show() puts a format into the
 * fields and typed() reads them back without checking them. Edits that affect the sample run
 * showSample(), which reads the form through typed(), so the sample and the caller see the same
 * choices. List entries carry their value as item data, and the translated labels are never read
 * back.
 */
#include "settings/hallformatfields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/focuscolors.h"
#include "ui/selectonfocus.h"

namespace {

// The limit also applies to text set by code: with maxLength 5, a longer symbol passed to show()
// is cut to its first five characters. The parent owns the field.
QLineEdit* textField(const char* name, int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(maxLength);
    installFocusColors(field);
    selectAllOnFocus(field);
    return field;
}

QComboBox* listField(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Selects the entry whose item data equals value. findData() gives -1 when there is none, and the
// max turns that into 0, so an unknown value shows as the first entry and typed() then returns
// that entry's value.
void choose(QComboBox* box, const QVariant& value)
{
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

} // namespace

HallFormatFields::HallFormatFields(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraHallFormat"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    // Qt's default tab order follows creation order, so the fields are created in the order of the
    // form's rows; fields() lists them the same way.
    m_txtCurrencyCode = textField("txtCurrencyCode", 3, this);
    m_txtCurrencySymbol = textField("txtCurrencySymbol", 5, this);
    m_cboSymbolPlace = listField("cboSymbolPlace", this);
    m_cboSymbolPlace->addItem(tr("Before the amount"), false);
    m_cboSymbolPlace->addItem(tr("After the amount"), true);
    m_chkNegativeParentheses = new QCheckBox(tr("Negative amounts in parentheses"), this);
    m_chkNegativeParentheses->setObjectName(QStringLiteral("chkNegativeParentheses"));
    m_cboDecimalSeparator = listField("cboDecimalSeparator", this);
    m_cboDecimalSeparator->addItem(tr("Point (12.50)"), QStringLiteral("."));
    m_cboDecimalSeparator->addItem(tr("Comma (12,50)"), QStringLiteral(","));
    m_cboGroupSeparator = listField("cboGroupSeparator", this);
    m_cboGroupSeparator->addItem(tr("Comma (1,234)"), QStringLiteral(","));
    m_cboGroupSeparator->addItem(tr("Point (1.234)"), QStringLiteral("."));
    m_cboGroupSeparator->addItem(tr("Space (1 234)"), QString(QChar(0x00A0)));
    m_cboGroupSeparator->addItem(tr("Narrow space (1 234)"), QString(QChar(0x202F)));
    m_cboGroupSeparator->addItem(tr("Apostrophe (1'234)"), QStringLiteral("'"));
    m_cboGroupSeparator->addItem(tr("Apostrophe (1’234)"), QString(QChar(0x2019)));
    m_cboGroupSeparator->addItem(tr("None (1234)"), QString());
    m_cboDateFormat = listField("cboDateFormat", this);
    // The enum is kept as an int in the item data; show() searches for the same int and typed()
    // casts it back.
    for (const DateFormat f : {DateFormat::MonthDayYear, DateFormat::DayMonthYear,
                               DateFormat::DayMonthYearDots, DateFormat::YearMonthDay})
        m_cboDateFormat->addItem(dateFormatWord(f), static_cast<int>(f));
    m_chkClock24 = new QCheckBox(tr("24-hour clock (21:05 rather than 9:05 PM)"), this);
    m_chkClock24->setObjectName(QStringLiteral("chkClock24"));
    m_chkCsvByteOrderMark = new QCheckBox(tr("Begin CSV files with a byte-order mark"), this);
    m_chkCsvByteOrderMark->setObjectName(QStringLiteral("chkCsvByteOrderMark"));
    m_cboLanguage = listField("cboLanguage", this);
    m_cboLanguage->addItem(tr("The desktop's language"), QString());
    m_cboLanguage->addItem(tr("English"), QStringLiteral("en"));
    m_cboLanguage->addItem(tr("Deutsch"), QStringLiteral("de"));
    m_cboLanguage->addItem(tr("Español"), QStringLiteral("es"));
    m_cboLanguage->addItem(tr("Français"), QStringLiteral("fr"));
    m_lblSample = new QLabel(this);
    m_lblSample->setObjectName(QStringLiteral("lblFormatSample"));

    form->addRow(tr("Currency code"), m_txtCurrencyCode);
    form->addRow(tr("Currency symbol"), m_txtCurrencySymbol);
    form->addRow(tr("Symbol"), m_cboSymbolPlace);
    form->addRow(QString(), m_chkNegativeParentheses);
    form->addRow(tr("Decimal separator"), m_cboDecimalSeparator);
    form->addRow(tr("Thousands separator"), m_cboGroupSeparator);
    form->addRow(tr("Dates"), m_cboDateFormat);
    form->addRow(QString(), m_chkClock24);
    form->addRow(QString(), m_chkCsvByteOrderMark);
    form->addRow(tr("Language (from the next start)"), m_cboLanguage);
    form->addRow(tr("Written as"), m_lblSample);

    // Connected only now because adding the first entry to an empty list already changes its
    // index, which would run showSample() while later field pointers are still unset.
    for (QLineEdit* field : {m_txtCurrencyCode, m_txtCurrencySymbol})
        connect(field, &QLineEdit::textChanged, this, &HallFormatFields::showSample);
    // The language list is not connected, nor is the byte-order mark box below; changing either
    // leaves the sample as it is.
    for (QComboBox* box : {m_cboSymbolPlace, m_cboDecimalSeparator, m_cboGroupSeparator,
                           m_cboDateFormat})
        connect(box, &QComboBox::currentIndexChanged, this, &HallFormatFields::showSample);
    for (QCheckBox* box : {m_chkNegativeParentheses, m_chkClock24})
        connect(box, &QCheckBox::toggled, this, &HallFormatFields::showSample);
    show(HallFormat());
}

// This overload hides QWidget::show() for callers that hold a HallFormatFields, so making the
// widget visible through that type needs setVisible(true) or the qualified name.
void HallFormatFields::show(const HallFormat& f)
{
    m_txtCurrencyCode->setText(f.currencyCode);
    m_txtCurrencySymbol->setText(f.currencySymbol);
    choose(m_cboSymbolPlace, f.symbolAfter);
    m_chkNegativeParentheses->setChecked(f.negativeInParentheses);
    // The items hold strings, so the separator is made a string before the search.
    choose(m_cboDecimalSeparator, QString(f.decimalSeparator));
    // A separator outside the list is added with itself as label, since choose() would otherwise
    // fall back to the comma and typed() would return that instead. The added entry stays in the
    // list, and the search keeps it from being added twice.
    if (m_cboGroupSeparator->findData(f.groupSeparator) < 0)
        m_cboGroupSeparator->addItem(f.groupSeparator, f.groupSeparator);
    choose(m_cboGroupSeparator, f.groupSeparator);
    choose(m_cboDateFormat, static_cast<int>(f.dateFormat));
    m_chkClock24->setChecked(f.clock24);
    m_chkCsvByteOrderMark->setChecked(f.csvByteOrderMark);
    choose(m_cboLanguage, f.language);
    // The change signals fire only when a value really differs, so this call draws the sample even
    // if the fields already held this format.
    showSample();
}

// The currency code and symbol are returned as raw text beside the chosen format, not inside it; a
// caller that uses only chosen misses what was typed there.
HallFormatInput HallFormatFields::typed() const
{
    HallFormatInput in;
    in.currencyCode = m_txtCurrencyCode->text();
    in.currencySymbol = m_txtCurrencySymbol->text();
    HallFormat& f = in.chosen;
    f.symbolAfter = m_cboSymbolPlace->currentData().toBool();
    f.negativeInParentheses = m_chkNegativeParentheses->isChecked();
    // Anything but a comma becomes a point, so the result is always one of the two.
    f.decimalSeparator = m_cboDecimalSeparator->currentData().toString() == u"," ? u',' : u'.';
    f.groupSeparator = m_cboGroupSeparator->currentData().toString();
    f.dateFormat = static_cast<DateFormat>(m_cboDateFormat->currentData().toInt());
    f.clock24 = m_chkClock24->isChecked();
    f.csvByteOrderMark = m_chkCsvByteOrderMark->isChecked();
    f.language = m_cboLanguage->currentData().toString();
    return in;
}

QList<QWidget*> HallFormatFields::fields() const
{
    return {m_txtCurrencyCode, m_txtCurrencySymbol, m_cboSymbolPlace, m_chkNegativeParentheses,
            m_cboDecimalSeparator, m_cboGroupSeparator, m_cboDateFormat, m_chkClock24,
            m_chkCsvByteOrderMark, m_cboLanguage};
}

void HallFormatFields::showSample()
{
    HallFormat f = typed().chosen;
    // typed() leaves the symbol out of chosen, so it is copied in here, without surrounding
    // spaces.
    f.currencySymbol = m_txtCurrencySymbol->text().trimmed();
    // A fixed moment that makes the choices visible: 24 cannot be a month, so the order of day and
    // month is clear, and 21:05 reads differently on a 12-hour clock.
    const QDateTime sample(QDate(2026, 12, 24), QTime(21, 5));
    // The second amount is negative to show the effect of the parentheses option.
    m_lblSample->setText(hallMoneyText(Currency::fromUnits(12345000), f) + QStringLiteral("   ")
                         + hallMoneyText(Currency::fromUnits(-75000), f) + QStringLiteral("   ")
                         + hallDateText(sample.date(), f) + u' '
                         + hallTimeText(sample.time(), false, f));
}
