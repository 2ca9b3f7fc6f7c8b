/*
 * Asks for a user name and password and leaves an access result behind: granted with the
 * employee's ID, or empty. OK or Enter checks name, password and the needed right in one call,
 * reports the outcome to the failed-login record and then either closes the dialog or shows an
 * error line that a timer clears after a second. The name alone is also checked when its box is
 * left. m_closing is set before the dialog closes and keeps checks still waiting in the event
 * queue from acting on it.
 */
#include "staff/frmlogin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/services.h"
#include "staff/failedlogins.h"
#include "ui/controlarray.h"
#include "ui/dialogs.h"
#include "ui/tickgate.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The context is "frmlogin" in lower case, apart from the "frmLogin" of the dialog's own tr,
    // so a text has to be translated under the one that looks it up.
    Q_DECLARE_TR_FUNCTIONS(frmlogin)
};

QString kUnknownEmployee()
{
    return Texts::tr("Unknown Employee ID");
}
QString kIncorrectPassword()
{
    return Texts::tr("Incorrect Password");
}

} // namespace

frmLogin::frmLogin(Services& services, QWidget* owner, qint16 right)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services),
      m_check(services.db),
      m_right(right)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(tr("Tavoro Login"));
    setModal(true);

    m_lblError = new QLabel(this);
    m_lblError->setObjectName(QStringLiteral("lblError"));
    QFont bold = m_lblError->font();
    bold.setBold(true);
    m_lblError->setFont(bold);
    m_lblError->setAlignment(Qt::AlignCenter);
    m_lblError->setMinimumWidth(260);

    m_txtUserName = new QLineEdit(this);
    m_txtUserName->setObjectName(QStringLiteral("txtUserName"));
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    auto* userLabel = new QLabel(tr("&User Name:"), this);
    userLabel->setObjectName(indexedName(QStringLiteral("lblLabels"), 0));
    userLabel->setBuddy(m_txtUserName);
    auto* passwordLabel = new QLabel(tr("&Password:"), this);
    passwordLabel->setObjectName(indexedName(QStringLiteral("lblLabels"), 1));
    passwordLabel->setBuddy(m_txtPassword);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Fires once for each start, so a message is cleared a single time and the timer then rests
    // until the next error.
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(1000);

    auto* fields = new QGridLayout;
    fields->addWidget(userLabel, 0, 0);
    fields->addWidget(m_txtUserName, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(m_txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblError);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Ties the dialog's size to its contents, so it cannot be resized by hand and follows the
    // error line if that grows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_txtUserName, m_txtPassword);
    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
    m_txtUserName->installEventFilter(this);
    m_txtPassword->installEventFilter(this);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmLogin::runOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);
    connect(m_timer1, &QTimer::timeout, this,
            [this] {
                // The clearing goes through the shared ticks service instead of running directly.
                // The QPointer turns null when the dialog is destroyed, so a call made after that
                // does nothing.
                m_services.ticks.run(this, [self = QPointer<frmLogin>(this)] {
                    if (self)
                        self->clearError();
                });
            });

    m_txtUserName->setFocus();
}

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred by the screen's own coordinates, which also works on a second display. On 1920 by
    // 1080 at the origin, a dialog of 300 by 150 goes to (959 - 149, 539 - 74), that is (810,
    // 465).
    if (const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen())
        move(display->geometry().center() - rect().center());
    m_txtUserName->setFocus();
}

// A wrong name or password keeps the dialog open for another try. A missing right or an unreadable
// database closes it without access.
void frmLogin::runOk()
{
    if (m_closing)
        return;
    const EmployeeCheck::Result result =
        m_check.check(m_txtUserName->text(), m_txtPassword->text(), m_right);
    // Called for each outcome, a granted one included, so telling them apart is left to that
    // function. It comes before the switch, which may close the dialog.
    recordFailedLogin(m_services.db, m_services.clock, m_txtUserName->text(), result.outcome,
                      m_right);
    switch (result.outcome) {
    case EmployeeCheck::Outcome::Granted:
        finish({true, result.empid});
        break;
    case EmployeeCheck::Outcome::UnknownEmployee:
        refuseUnknownEmployee();
        break;
    case EmployeeCheck::Outcome::IncorrectPassword:
        showError(kIncorrectPassword());
        m_txtPassword->setFocus();
        // Selects up to ten characters so that typing replaces them; QLineEdit stops at the end of
        // a shorter text.
        m_txtPassword->setSelection(0, 10);
        break;
    case EmployeeCheck::Outcome::RightNotHeld:
        m_services.dialogs.warn(this, tr("You do not have access to this area."),
                                tr("Access Denied"));
        finish({});
        break;
    case EmployeeCheck::Outcome::DatabaseUnreadable:
        reportUnreadable(result.problem);
        break;
    }
}

// Cancel, Escape and the title bar's close button all end here. m_closing is set first, because
// closing moves the focus and would otherwise queue a name check.
void frmLogin::reject()
{
    m_closing = true;
    m_access = {};
    QDialog::reject();
}

// The result is stored before the dialog closes, so it is in place when the caller gets control
// back. Access given as {} counts as refused.
void frmLogin::finish(const Access& access)
{
    m_closing = true;
    m_access = access;
    if (access.granted)
        QDialog::accept();
    else
        QDialog::reject();
}

void frmLogin::reportUnreadable(const QString& problem)
{
    m_services.dialogs.critical(this,
                                Texts::tr("The employee records cannot be read, so access "
                                          "cannot be granted.\n%1")
                                    .arg(problem),
                                tr("Database Error"));
    // Runs after the message has been dismissed: when the records cannot be read, the answer is no
    // access.
    finish({});
}

void frmLogin::showError(const QString& text)
{
    m_lblError->setText(text);
    // Starting a running timer begins its second anew, so a message that replaces another is shown
    // for its full time.
    m_timer1->start();
}

void frmLogin::clearError()
{
    m_timer1->stop();
    m_lblError->clear();
}

void frmLogin::refuseUnknownEmployee()
{
    showError(kUnknownEmployee());
    m_txtUserName->setFocus();
    m_txtUserName->setSelection(0, 6);
}

void frmLogin::userNameLeft()
{
    // This call was queued when the focus left, and the dialog may have been closed since then.
    if (m_closing)
        return;
    // A database that cannot be read is reported by OK, which also refuses access.
    if (m_check.findEmployee(m_txtUserName->text()).outcome
        == EmployeeCheck::Outcome::UnknownEmployee)
        refuseUnknownEmployee();
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == m_txtUserName) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window coming up (a message box, a menu) is not leaving the box, and
        // taking the focus back from Cancel would swallow its click.
        if (!m_closing && isVisible() && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason && QApplication::focusWidget() != m_cmdCancel) {
            // After the box has finished losing the focus, which clears its selection.
            QMetaObject::invokeMethod(this, &frmLogin::userNameLeft, Qt::QueuedConnection);
        }
        // The box still has to handle losing the focus itself.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning true uses the key up, so the default OK button does not answer the same Enter
        // with a second check.
        runOk();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Down:
        if (watched == m_txtUserName) {
            // With a Tab or Backtab reason QLineEdit selects its whole text on arrival, as if the
            // key had been Tab. Leaving the name box this way also sets off the name check above.
            m_txtPassword->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (watched == m_txtPassword) {
            m_txtUserName->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    default:
        return false;
    }
}
