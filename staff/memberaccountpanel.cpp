#include "staff/memberaccountpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/statement.h"
#include "core/documentoutput.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"
#include "ui/moneytext.h"

MemberAccountPanel::MemberAccountPanel(Services& services, QWidget* parent)
    : QGroupBox(tr("Account"), parent), m_services(services)
{
    setObjectName(QStringLiteral("fraAccount"));
    auto* grid = new QGridLayout(this);
    m_lblBalance = new QLabel(this);
    m_lblBalance->setObjectName(QStringLiteral("lblAccountBalance"));
    m_lblBalance->setWordWrap(true);
    m_lblPackages = new QLabel(this);
    m_lblPackages->setObjectName(QStringLiteral("lblPackages"));
    m_lblPackages->setWordWrap(true);
    m_lstEntries = new QListWidget(this);
    m_lstEntries->setObjectName(QStringLiteral("lstAccountEntries"));
    m_lstEntries->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstEntries->setFocusPolicy(Qt::NoFocus);
    m_cmdStatement = new QPushButton(tr("S&tatement"), this);
    m_cmdStatement->setObjectName(QStringLiteral("cmdStatement"));
    m_cmdAdjust = new QPushButton(tr("Adj&ust Balance"), this);
    m_cmdAdjust->setObjectName(QStringLiteral("cmdAdjustBalance"));
    m_cmdCreditLimit = new QPushButton(tr("Credit L&imit"), this);
    m_cmdCreditLimit->setObjectName(QStringLiteral("cmdCreditLimit"));
    grid->addWidget(m_lblBalance, 0, 0, 1, 3);
    grid->addWidget(m_lblPackages, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Last entries:"), this), 2, 0, 1, 3);
    grid->addWidget(m_lstEntries, 3, 0, 1, 3);
    grid->addWidget(m_cmdStatement, 4, 0);
    grid->addWidget(m_cmdAdjust, 4, 1);
    grid->addWidget(m_cmdCreditLimit, 4, 2);
    connect(m_cmdStatement, &QPushButton::clicked, this, &MemberAccountPanel::printStatement);
    connect(m_cmdAdjust, &QPushButton::clicked, this, &MemberAccountPanel::adjustBalance);
    connect(m_cmdCreditLimit, &QPushButton::clicked, this,
            &MemberAccountPanel::changeCreditLimit);
    hide();
}

void MemberAccountPanel::showAccount(const QString& memberID)
{
    m_memberID = memberID;
    m_lstEntries->clear();
    if (memberID.isEmpty()) {
        hide();
        return;
    }
    std::optional<AccountStanding> standing;
    QList<AccountEntry> entries;
    QList<HeldPackage> packages;
    try {
        standing = accountStanding(m_services.db, memberID);
        if (standing) {
            // Hours past their expiry are written off before they are shown.
            writeOffExpiredPackages(m_services.db, m_services.clock.now(), standing->memberID);
            packages = heldPackages(m_services.db, standing->memberID);
            entries = lastAccountEntries(m_services.db, standing->memberID, kEntriesShown);
        }
    } catch (const DbError& e) {
        m_lblBalance->setText(e.text());
        show();
        return;
    }
    if (!standing) {
        hide();
        return;
    }
    m_memberID = standing->memberID;
    m_lblBalance->setText(tr("Balance %1 \u00b7 credit limit %2 \u00b7 available %3")
                              .arg(moneyText(standing->balance),
                                   moneyText(standing->creditLimit),
                                   moneyText(standing->available())));
    QStringList held;
    for (const HeldPackage& p : std::as_const(packages))
        held << heldPackageText(p);
    m_lblPackages->setText(held.isEmpty() ? tr("No package hours.")
                                          : tr("Packages: %1").arg(held.join(QStringLiteral("; "))));
    for (const AccountEntry& e : std::as_const(entries))
        m_lstEntries->addItem(entryLine(e));
    if (entries.isEmpty())
        m_lstEntries->addItem(tr("No entries yet."));
    show();
}

QString MemberAccountPanel::authorizedEmployee()
{
    const Access access = authorize(m_services, window(), Right::refundsAndCorrections);
    return access ? access.empid : QString();
}

void MemberAccountPanel::printStatement()
{
    if (m_memberID.isEmpty())
        return;
    const QString title = tr("Statement");
    const QDate today = m_services.clock.now().date();
    const QString fromTyped = m_services.dialogs.input(
        this, tr("First day of the statement:"), title,
        dateText(QDate(today.year(), today.month(), 1)));
    if (fromTyped.trimmed().isEmpty())
        return;
    const QString toTyped =
        m_services.dialogs.input(this, tr("Last day of the statement:"), title, dateText(today));
    if (toTyped.trimmed().isEmpty())
        return;
    const std::optional<QDate> first = readTypedDate(fromTyped);
    const std::optional<QDate> last = readTypedDate(toTyped);
    if (!first || !last || *last < *first) {
        m_services.dialogs.inform(this, tr("Please enter two dates, the first not after the "
                                           "last."),
                                  title);
        return;
    }
    std::optional<Statement> statement;
    try {
        statement = memberStatement(m_services.db, m_memberID, *first, *last);
    } catch (const DbError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Database Error"));
        return;
    }
    if (!statement) {
        m_services.dialogs.warn(this, memberNotOnFileText(m_memberID), tr("No Match"));
        return;
    }
    const DocumentOutput out =
        outputDocument(m_services, DocumentKind::Statement, statement->standing.memberID, *last,
                       statementLines(m_services.globals.businessHeader, *statement));
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(this, savedAsPdfMessage(DocumentKind::Statement, out.pdfPath),
                                  title);
    else if (out.outcome == DocumentOutput::Outcome::Failed)
        m_services.dialogs.warn(this, tr("The statement could not be printed:\n") + out.error,
                                title);
}

void MemberAccountPanel::adjustBalance()
{
    if (m_memberID.isEmpty())
        return;
    const QString employee = authorizedEmployee();
    if (employee.isEmpty())
        return;
    const QString title = tr("Adjust Balance");
    const QString amountTyped = m_services.dialogs.input(
        this, tr("Amount to add to the balance of member %1 (below 0 to take it off):")
                  .arg(m_memberID),
        title);
    if (amountTyped.trimmed().isEmpty())
        return;
    const std::optional<Currency> amount = readTypedAmount(amountTyped);
    if (!amount) {
        m_services.dialogs.inform(this, tr("\"%1\" is not an amount.").arg(amountTyped), title);
        return;
    }
    const QString reason = m_services.dialogs.input(this, tr("Reason for the adjustment:"), title);
    QString refusal;
    try {
        refusal = adjustAccount(m_services.db, {m_services.clock.now(), employee}, m_memberID,
                                *amount, reason);
    } catch (const DbError& e) {
        refusal = e.text();
    }
    if (!refusal.isEmpty())
        m_services.dialogs.inform(this, refusal + tr("\nNothing was stored."), title);
    showAccount(m_memberID);
}

void MemberAccountPanel::changeCreditLimit()
{
    if (m_memberID.isEmpty())
        return;
    const QString employee = authorizedEmployee();
    if (employee.isEmpty())
        return;
    const QString title = tr("Credit Limit");
    std::optional<AccountStanding> standing;
    try {
        standing = accountStanding(m_services.db, m_memberID);
    } catch (const DbError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Database Error"));
        return;
    }
    if (!standing)
        return;
    const QString typed = m_services.dialogs.input(
        this, tr("Credit limit of member %1 (0: prepaid only):").arg(m_memberID), title,
        plainNumberText(standing->creditLimit));
    if (typed.trimmed().isEmpty())
        return;
    const std::optional<Currency> limit = readTypedAmount(typed);
    if (!limit) {
        m_services.dialogs.inform(this, tr("\"%1\" is not an amount.").arg(typed), title);
        return;
    }
    QString refusal;
    try {
        refusal = setCreditLimit(m_services.db, {m_services.clock.now(), employee}, m_memberID,
                                 *limit);
    } catch (const DbError& e) {
        refusal = e.text();
    }
    if (!refusal.isEmpty())
        m_services.dialogs.inform(this, refusal + tr("\nNothing was stored."), title);
    showAccount(m_memberID);
}
