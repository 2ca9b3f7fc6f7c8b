/*
 * Builds the window in which a new member is typed in, and stores what was typed. The constructor
 * lays out the form and buttons and registers the screen with a callback that proposes a member
 * number; the destructor takes that registration back. Buttons and the form's keys lead to the
 * same two actions, proposing a number and adding the member. Adding closes the window on success,
 * which also deletes it, while a refusal leaves it open with its texts.
 */
#include "staff/frmaddmember.h"

#include <algorithm>

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/mainscreenapi.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/keyfold.h"
#include "staff/memberform.h"
#include "staff/membernumbers.h"
#include "staff/memberrecords.h"
#include "staff/memberscreens.h"
#include "ui/dialogs.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"

frmAddMember::frmAddMember(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmAddMember"));
    // Closing the screen deletes it, so a pointer kept elsewhere must not be used afterwards; the
    // focus tick below holds a QPointer for that reason.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Add Member"));

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);

    m_form = new MemberForm(this);
    auto* getNumber = new QPushButton(tr("&Get Number"), this);
    getNumber->setObjectName(QStringLiteral("cmdGetNumber"));
    getNumber->setToolTip(tr("Get an available Member Number"));
    connect(getNumber, &QPushButton::clicked, this, &frmAddMember::proposeNumber);
    m_form->addBeside(kMemberNumber, getNumber);
    layout->addWidget(m_form);

    auto* add = new QPushButton(tr("&Add Member"), this);
    add->setObjectName(QStringLiteral("cmdAddMember"));
    connect(add, &QPushButton::clicked, this, &frmAddMember::addMember);
    layout->addWidget(add);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* list = new QPushButton(tr("Show &Member List"), this);
    list->setObjectName(QStringLiteral("cmdMemberList"));
    // The list is given this screen's parent, not this screen, which goes away when it is closed.
    connect(list, &QPushButton::clicked, this,
            [this] { openMemberList(m_services, parentWidget()); });
    buttons->addWidget(cancel);
    buttons->addWidget(list);
    layout->addLayout(buttons);

    // Member fields are numbered from 1, hence the inclusive bound. The filter lets eventFilter
    // see a field's keys before the field does.
    for (int i = 1; i <= kMemberFieldCount; ++i)
        m_form->field(i)->installEventFilter(this);

    m_focusTimer = new QTimer(this);
    m_focusTimer->setObjectName(QStringLiteral("tmrFocus"));
    m_focusTimer->setInterval(100);
    // Stopped on its first tick, so the focus is set once and later typing is not pulled back to
    // the first name.
    connect(m_focusTimer, &QTimer::timeout, this, [this] {
        m_focusTimer->stop();
        // The tick may wait for a box; the screen may be gone by the time it runs.
        m_services.ticks.run(this, [screen = QPointer<frmAddMember>(this)] {
            if (screen)
                screen->m_form->field(kFirstName)->setFocus();
        });
    });
    m_focusTimer->start();

    m_services.screens.registerScreen(this, [this] { proposeNumber(); });
}

frmAddMember::~frmAddMember()
{
    // The registered callback captures this, so it must not outlive the screen.
    m_services.screens.unregisterScreen(this);
}

// Replaces whatever stands in the number box, a typed number included. When the search fails, the
// box keeps its text.
void frmAddMember::proposeNumber()
{
    try {
        const QString number = m_services.main ? m_services.main->findLowestMemberAvailable()
                                               : findLowestMemberAvailable(m_services.db);
        // A proposal past the field's width is shown whole, not cut to another number that
        // may belong to someone; storing it is refused like any text too long for its column.
        QLineEdit* field = m_form->field(kMemberNumber);
        // Must precede setText, because QLineEdit cuts a text to its maximum length. With a width
        // of 4, say, "10000" would otherwise show as "1000". Taking the larger value also brings
        // the normal width back for a later, shorter number.
        field->setMaxLength(std::max<int>(memberFieldWidth(kMemberNumber), number.size()));
        field->setText(number);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

void frmAddMember::addMember()
{
    try {
        const QString number = m_form->field(kMemberNumber)->text();
        if (const QString near = keyTooCloseTo(m_services.db, QStringLiteral("tblMember"),
                                               QStringLiteral("memberID"), number);
            !near.isEmpty()) {
            m_services.dialogs.warn(this, memberNumberTooCloseText(number.trimmed(), near),
                                    tr("Add Member Error"));
            m_form->field(kMemberNumber)->setFocus();
            return;
        }
        ::addMember(m_services.db, m_form->entry(), m_services.globals.assignedTill,
                    m_services.clock.today());
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DuplicateKeyError& e) {
        // Caught ahead of DbError, its base, so that a number already taken sends the focus to the
        // number box instead of the general refusal.
        m_services.dialogs.warn(this, e.text(), tr("Add Member Error"));
        m_form->field(kMemberNumber)->setFocus();
        return;
    } catch (const DbError&) {
        m_services.dialogs.warn(this, memberRefusedText(), tr("Add Member Error"));
        m_form->field(kFirstName)->setFocus();
        return;
    }
    // Every refusal has returned by now, so the window closes only once the member is stored.
    close();
}

bool frmAddMember::eventFilter(QObject* watched, QEvent* event)
{
    const MemberForm::FieldKey key = m_form->fieldKey(watched, event);
    switch (key.move) {
    case MemberForm::FieldMove::Next:
        // The member number ends the key path: moving on from it submits the form instead of
        // looking for a next field.
        if (key.field == kMemberNumber)
            addMember();
        else
            m_form->field(key.field + 1)->setFocus();
        // Consumes the key. The screen still exists here even after addMember closed it, since Qt
        // defers the deletion to the event loop.
        return true;
    case MemberForm::FieldMove::Previous:
        // On the first field there is nowhere to go back to; the key is still consumed.
        if (key.field > kFirstName)
            m_form->field(key.field - 1)->setFocus();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
