#include "staff/frmtimeclock.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "reports/reporttable.h"
#include "staff/authorization.h"
#include "staff/frmpunchcorrections.h"
#include "staff/timeclock.h"
#include "ui/dialogs.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"

frmTimeClock::frmTimeClock(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmTimeClock"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Time Clock"));

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);

    m_lblError = new QLabel(this);
    m_lblError->setObjectName(QStringLiteral("lblError"));
    QFont bold = m_lblError->font();
    bold.setBold(true);
    m_lblError->setFont(bold);
    m_lblError->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_lblError);

    m_txtEmployee = new QLineEdit(this);
    m_txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    auto* employeeLabel = new QLabel(tr("&Employee ID:"), this);
    employeeLabel->setBuddy(m_txtEmployee);
    auto* passwordLabel = new QLabel(tr("&Password:"), this);
    passwordLabel->setBuddy(m_txtPassword);
    auto* fields = new QGridLayout;
    fields->addWidget(employeeLabel, 0, 0);
    fields->addWidget(m_txtEmployee, 0, 1);
    fields->addWidget(passwordLabel, 1, 0);
    fields->addWidget(m_txtPassword, 1, 1);
    layout->addLayout(fields);

    m_cmdPunch = new QPushButton(tr("Clock In or &Out"), this);
    m_cmdPunch->setObjectName(QStringLiteral("cmdPunch"));
    m_cmdCorrections = new QPushButton(tr("Co&rrections"), this);
    m_cmdCorrections->setObjectName(QStringLiteral("cmdCorrections"));
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdPunch);
    buttons->addWidget(m_cmdCorrections);
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);

    auto* listLabel = new QLabel(tr("Clocked in now:"), this);
    m_lstClockedIn = new QListWidget(this);
    m_lstClockedIn->setObjectName(QStringLiteral("lstClockedIn"));
    m_lstClockedIn->setFocusPolicy(Qt::NoFocus);
    listLabel->setBuddy(m_lstClockedIn);
    layout->addWidget(listLabel);
    layout->addWidget(m_lstClockedIn, 1);
    auto* help = new QLabel(tr("Enter = Next field / Punch    Esc = Close"), this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);
    resize(520, 420);

    connect(m_cmdPunch, &QPushButton::clicked, this, &frmTimeClock::punch);
    connect(m_cmdCorrections, &QPushButton::clicked, this, &frmTimeClock::openCorrections);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    m_txtEmployee->installEventFilter(this);
    m_txtPassword->installEventFilter(this);
    setTabOrder(m_txtEmployee, m_txtPassword);
    setTabOrder(m_txtPassword, m_cmdPunch);
    setTabOrder(m_cmdPunch, m_cmdCorrections);
    setTabOrder(m_cmdCorrections, m_cmdCancel);

    services.screens.registerScreen(this, [this] { showClockedIn(); });
    showClockedIn();
}

frmTimeClock::~frmTimeClock()
{
    m_services.screens.unregisterScreen(this);
}

bool frmTimeClock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_txtEmployee && (enter || key == Qt::Key_Down)) {
        m_txtPassword->setFocus();
        m_txtPassword->selectAll();
        return true;
    }
    if (watched == m_txtPassword && key == Qt::Key_Up) {
        m_txtEmployee->setFocus();
        m_txtEmployee->selectAll();
        return true;
    }
    if (watched == m_txtPassword && enter) {
        punch();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTimeClock::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTimeClock::refuse(const QString& text, QLineEdit* field)
{
    m_lblError->setText(text);
    field->setFocus();
    field->selectAll();
}

void frmTimeClock::punch()
{
    m_lblError->clear();
    Punch result;
    try {
        result = punchClock(m_services.db, m_services.clock, m_txtEmployee->text(),
                            m_txtPassword->text());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    switch (result.outcome) {
    case Punch::Outcome::UnknownEmployee:
        refuse(tr("Unknown Employee ID"), m_txtEmployee);
        return;
    case Punch::Outcome::IncorrectPassword:
        refuse(tr("Incorrect Password"), m_txtPassword);
        return;
    case Punch::Outcome::ClockedIn:
        m_services.dialogs.inform(this,
                                  tr("%1 clocked in at %2.")
                                      .arg(result.name, timeText(result.shift.in.time())),
                                  tr("Time Clock"));
        break;
    case Punch::Outcome::ClockedOut:
        m_services.dialogs.inform(
            this,
            tr("%1 clocked out at %2 after %3 hours.")
                .arg(result.name, timeText(result.shift.out.time()),
                     hoursText(result.shift.seconds(result.shift.out))),
            tr("Time Clock"));
        break;
    }
    m_txtEmployee->clear();
    m_txtPassword->clear();
    m_txtEmployee->setFocus();
    showClockedIn();
}

void frmTimeClock::openCorrections()
{
    if (const Access access = authorize(m_services, this, Right::refundsAndCorrections))
        openPunchCorrections(m_services, this, access.empid, m_txtEmployee->text().trimmed());
}

void frmTimeClock::showClockedIn()
{
    m_lstClockedIn->clear();
    try {
        for (const Shift& s : clockedIn(m_services.db))
            m_lstClockedIn->addItem(tr("%1 (%2) since %3 at %4")
                                        .arg(employeeName(m_services.db, s.empid), s.empid,
                                             dateText(s.in.date()) + u' ' + timeText(s.in.time()),
                                             s.inAt));
    } catch (const DbError& e) {
        m_lstClockedIn->addItem(e.text());
    }
}

frmTimeClock* openTimeClock(Services& services, QWidget* owner)
{
    auto* screen = new frmTimeClock(services, owner);
    services.screens.bringUp(screen);
    screen->findChild<QLineEdit*>(QStringLiteral("txtEmployee"))->setFocus();
    return screen;
}
