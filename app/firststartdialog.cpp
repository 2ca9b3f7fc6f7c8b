/*
 * Builds the set-up form for a new database and hands out what was typed as a FirstStartAnswers.
 * Both public constructors only choose the wording and the place to show, then pass to the private
 * one, which builds the widgets. OK runs accept, which lets validateFirstStart judge the answers
 * and closes the dialog only when nothing is wrong. The two sides are tied by the widgets' object
 * names: the check returns a name and the dialog finds the field by it. Nothing is written to a
 * database here.
 */
#include "app/firststartdialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/serverconfig.h"
#include "settings/hallformatfields.h"
#include "ui/amounttyping.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(firststartdialog)
};

} // namespace

// The path is made absolute before it is shown, because a relative one would look the same from
// whichever folder the program was started.
FirstStartDialog::FirstStartDialog(Dialogs& dialogs, const QString& filePath, QWidget* parent)
    : FirstStartDialog(dialogs, tr("There is no database file yet at"),
                       QDir::toNativeSeparators(QFileInfo(filePath).absoluteFilePath()),
                       Texts::tr("Answer these questions to create it there. If the hall's file "
                                 "should be there already, Cancel: the program may have been "
                                 "started from another folder."),
                       parent)
{
}

FirstStartDialog::FirstStartDialog(Dialogs& dialogs, const ServerConfig& server, QWidget* parent)
    : FirstStartDialog(dialogs, tr("There are no tables yet in the database"),
                       server.describe(),
                       tr("Answer these questions to create them there, for every workstation "
                          "of the hall. If the hall's tables should be there already, Cancel: "
                          "this workstation may be set up for another server or database."),
                       parent)
{
}

FirstStartDialog::FirstStartDialog(Dialogs& dialogs, const QString& intro, const QString& place,
                                   const QString& advice, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("dlgFirstStart"));
    setWindowTitle(tr("Tavoro Set-up"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(intro, this));
    // The whole place on a line of its own: a start from the wrong folder, or against the
    // wrong server, shows here.
    auto* where = new QLabel(place, this);
    where->setObjectName(QStringLiteral("lblNewFile"));
    QFont bold = where->font();
    bold.setBold(true);
    where->setFont(bold);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(where);
    auto* how = new QLabel(advice, this);
    how->setWordWrap(true);
    column->addWidget(how);
    auto* columns = new QHBoxLayout;
    column->addLayout(columns);
    auto* form = new QFormLayout;
    columns->addLayout(form);
    // The hall's money and dates as this desktop writes them, for the owner to confirm.
    m_format = new HallFormatFields(this);
    // Must come before the hourly rate is filled in below, which asks these fields for their
    // decimal separator.
    m_format->show(HallFormat::fromLocale(workstationLocale()));
    columns->addWidget(m_format);

    m_name = field(QStringLiteral("txtBusinessName"));
    m_street = field(QStringLiteral("txtBusinessStreet"));
    m_city = field(QStringLiteral("txtBusinessCity"));
    m_state = field(QStringLiteral("txtBusinessState"));
    m_zip = field(QStringLiteral("txtBusinessZip"));
    m_phone = field(QStringLiteral("txtBusinessPhone"));
    m_misc = field(QStringLiteral("txtBusinessMisc"));
    // The business lines head every receipt: a hall's full name shows whole while typed.
    const int lineWidth = m_name->fontMetrics().horizontalAdvance(QString(34, u'M'));
    for (QLineEdit* line : {m_name, m_street, m_city, m_misc})
        line->setMinimumWidth(lineWidth);
    m_hasTax = new QCheckBox(tr("Charge sales tax"), this);
    m_hasTax->setObjectName(QStringLiteral("chkHasTax"));
    m_taxRate = field(QStringLiteral("txtTaxRate"));
    // The same limit of 5 that validateFirstStart applies; the employee ID below has it as well.
    m_till = field(QStringLiteral("txtTillNumber"), 5);
    m_startingCash = field(QStringLiteral("txtStartingCash"));
    m_employeeId = field(QStringLiteral("txtEmployeeId"), 5);
    // validateFirstStart tests the names only for being empty, so the limits of 20 and 25
    // characters are set here.
    m_firstName = field(QStringLiteral("txtFirstName"), 20);
    m_lastName = field(QStringLiteral("txtLastName"), 25);
    // No typing limit: a password longer than 10 characters is refused, never cut.
    m_password = field(QStringLiteral("txtPassword"), 0, true);
    m_passwordAgain = field(QStringLiteral("txtPasswordAgain"), 0, true);
    m_tables = new QSpinBox(this);
    m_tables->setObjectName(QStringLiteral("spnTables"));
    // The range matches the 0 to 99 tables that validateFirstStart accepts.
    m_tables->setRange(0, 99);
    m_tables->setValue(10);
    m_rate = field(QStringLiteral("txtHourlyRate"));
    for (QLineEdit* amount : {m_taxRate, m_startingCash, m_rate})
        clearOnBadAmountCharacter(amount);
    // Written with the separator proposed above, so the default reads back as an amount: "8.00"
    // or, with a comma, "8,00".
    m_rate->setText(QStringLiteral("8") + m_format->typed().chosen.decimalSeparator
                    + QStringLiteral("00"));

    form->addRow(tr("Business name:"), m_name);
    form->addRow(tr("Street:"), m_street);
    form->addRow(tr("City:"), m_city);
    form->addRow(tr("State:"), m_state);
    form->addRow(tr("Zip:"), m_zip);
    form->addRow(tr("Phone:"), m_phone);
    form->addRow(tr("Other line:"), m_misc);
    form->addRow(QString(), m_hasTax);
    form->addRow(tr("Tax rate (percent):"), m_taxRate);
    form->addRow(tr("First till number:"), m_till);
    form->addRow(tr("Its starting cash:"), m_startingCash);
    form->addRow(tr("First employee ID:"), m_employeeId);
    form->addRow(tr("First name:"), m_firstName);
    form->addRow(tr("Last name:"), m_lastName);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Password again:"), m_passwordAgain);
    form->addRow(tr("Tables on the floor:"), m_tables);
    form->addRow(tr("Hourly rate per table:"), m_rate);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    // Connected to this class's accept, so OK goes through the check and does not close the dialog
    // directly.
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstStartDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FirstStartDialog::reject);
    column->addWidget(buttons);

    // Enter moves from answer to answer as everywhere in the program; Enter on OK presses it.
    auto* order = new FieldOrder(this);
    // Follows the order of the form's rows. A field added to the form belongs here at the same
    // place, or Enter will pass it by; the format fields and OK come after the whole list.
    order->add({m_name, m_street, m_city, m_state, m_zip, m_phone, m_misc, m_hasTax, m_taxRate,
                m_till, m_startingCash, m_employeeId, m_firstName, m_lastName, m_password,
                m_passwordAgain, m_tables, m_rate});
    order->add(m_format->fields());
    order->add(buttons->button(QDialogButtonBox::Ok));
}

// Makes the widget but does not place it; the caller adds it to a row. The name is what accept
// searches for, so it must be the one validateFirstStart returns. A maxLength of 0 leaves Qt's own
// limit in place.
QLineEdit* FirstStartDialog::field(const QString& name, int maxLength, bool secret)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Hands the texts over as typed, without trimming or converting; validateFirstStart and
// seedNewDatabase do that themselves. It reads the widgets anew at each call, so the dialog must
// still exist when the caller asks after OK.
FirstStartAnswers FirstStartDialog::answers() const
{
    FirstStartAnswers a;
    a.businessName = m_name->text();
    a.businessStreet = m_street->text();
    a.businessCity = m_city->text();
    a.businessState = m_state->text();
    a.businessZip = m_zip->text();
    a.businessPhone = m_phone->text();
    a.businessMisc = m_misc->text();
    a.hasTax = m_hasTax->isChecked();
    a.taxRate = m_taxRate->text();
    a.tillNumber = m_till->text();
    a.startingCash = m_startingCash->text();
    a.employeeId = m_employeeId->text();
    a.firstName = m_firstName->text();
    a.lastName = m_lastName->text();
    a.password = m_password->text();
    a.passwordAgain = m_passwordAgain->text();
    a.starterTables = m_tables->value();
    a.hourlyRate = m_rate->text();
    a.format = m_format->typed();
    return a;
}

// With an empty till number the check returns "txtTillNumber": the message is shown, that field
// gets the focus and the dialog stays open.
void FirstStartDialog::accept()
{
    QString fieldName;
    const QString problem = validateFirstStart(answers(), &fieldName);
    if (!problem.isEmpty()) {
        m_dialogs.warn(this, problem, tr("Tavoro Set-up"));
        // The search goes through nested children too, so a field inside the format group can be
        // found. If no widget has the name, the message alone is shown.
        if (auto* field = findChild<QWidget*>(fieldName)) {
            field->setFocus();
            // A line edit has its text selected, so typing replaces the wrong answer. Other
            // widgets, such as the spin box for the tables, only get the focus.
            if (auto* edit = qobject_cast<QLineEdit*>(field))
                edit->selectAll();
        }
        return;
    }
    QDialog::accept();
}
