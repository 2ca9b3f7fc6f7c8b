/*
 * Lets the staff look up one member by number, edit the fields and write the change back, or
 * delete the member after checking for money and package hours still on the account. Keys in the
 * form fields arrive through eventFilter(), which loads, applies, resets or moves the focus, while
 * the buttons call the same methods directly. m_loadedNumber and m_loadedMember tie the steps
 * together: showMember() sets both, resetMemberScreen() clears both, and applying or deleting does
 * nothing while the number is empty.
 */
#include "staff/frmmembermanagement.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "data/clock.h"
#include "core/services.h"
#include "data/dberror.h"
#include "data/keyfold.h"
#include "staff/memberaccountpanel.h"
#include "staff/memberform.h"
#include "staff/memberrecords.h"
#include "staff/memberscreens.h"
#include "ui/dialogs.h"
#include "ui/formfield.h"
#include "ui/moneytext.h"
#include "ui/screenmenu.h"

namespace {

// Number of characters selected from the start of a refused number, so that typing replaces them;
// a shorter number is selected whole.
constexpr int kSelectedOnRetry = 8;

} // namespace

frmMemberManagement::frmMemberManagement(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmMemberManagement"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("MemberManagement"));

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);

    m_form = new MemberForm(this);
    layout->addWidget(m_form);

    m_cmdEdit = namedButton(QStringLiteral("cmdEditMember"), tr("&Edit Member Info"), this);
    m_cmdAdd = namedButton(QStringLiteral("cmdAddMember"), tr("&Add Member"), this);
    m_cmdCancel = namedButton(QStringLiteral("cmdCancel"), tr("&Cancel"), this);
    auto* list = namedButton(QStringLiteral("cmdMemberList"), tr("Show &Member List"), this);
    m_cmdApply = namedButton(QStringLiteral("cmdApplyChanges"), tr("A&pply Changes"), this);
    m_cmdDelete = namedButton(QStringLiteral("cmdDeleteMember"), tr("&Delete This Member"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(m_cmdEdit, 0, 0);
    grid->addWidget(m_cmdAdd, 0, 1);
    grid->addWidget(m_cmdApply, 1, 0);
    grid->addWidget(m_cmdDelete, 1, 1);
    grid->addWidget(list, 2, 0);
    grid->addWidget(m_cmdCancel, 2, 1);
    layout->addLayout(grid);
    m_account = new MemberAccountPanel(m_services, this);
    layout->addWidget(m_account);

    connect(m_cmdEdit, &QPushButton::clicked, this, &frmMemberManagement::editMemberInfo);
    // The new screen gets this window's owner and not this window, which deletes itself when
    // closed.
    connect(m_cmdAdd, &QPushButton::clicked, this,
            [this] { openAddMember(m_services, parentWidget()); });
    connect(list, &QPushButton::clicked, this,
            [this] { openMemberList(m_services, parentWidget()); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdApply, &QPushButton::clicked, this, &frmMemberManagement::applyChanges);
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmMemberManagement::deleteMember);

    // Field numbers start at 1, not 0. Every field is watched, so that eventFilter() sees its keys
    // before the line edit does.
    for (int i = 1; i <= kMemberFieldCount; ++i)
        m_form->field(i)->installEventFilter(this);

    // Comes last because it uses the form, the buttons and the account panel, which must all exist
    // by then.
    resetMemberScreen();
}

void frmMemberManagement::resetMemberScreen()
{
    m_form->clear();
    m_form->setFieldsEnabled(kFirstName, kMemberNumber, false);
    m_cmdAdd->setEnabled(true);
    m_cmdEdit->setEnabled(true);
    m_cmdApply->hide();
    m_cmdDelete->hide();
    // With the number empty, applyChanges() and deleteMember() return at once, even when called
    // from outside while their buttons are hidden.
    m_loadedNumber.clear();
    m_loadedMember.reset();
    m_account->showAccount(QString());
    // The form fields are disabled by now, so the focus goes to a control that can still take it.
    m_cmdCancel->setFocus();
}

// Opens the number field alone; the other fields stay locked until showMember() has a record to
// put in them. Add and Edit remain disabled until the next reset.
void frmMemberManagement::editMemberInfo()
{
    m_cmdAdd->setEnabled(false);
    m_cmdEdit->setEnabled(false);
    QLineEdit* number = m_form->field(kMemberNumber);
    number->setEnabled(true);
    number->setFocus();
}

// Returns the user to the number field for another try. The field is enabled first, since a
// disabled widget cannot take the focus.
void frmMemberManagement::refuseNumber(QLineEdit* numberField)
{
    numberField->setEnabled(true);
    numberField->setFocus();
    numberField->setSelection(0, kSelectedOnRetry);
}

// Looks the number up exactly as passed; eventFilter() has put it in capitals before calling. A
// read error and an unknown number give different messages, but both end in refuseNumber() and
// leave m_loadedNumber and m_loadedMember as they were.
void frmMemberManagement::loadMember(const QString& number)
{
    QLineEdit* numberField = m_form->field(kMemberNumber);
    std::optional<MemberEntry> member;
    try {
        member = findMember(m_services.db, number);
    } catch (const DbError&) {
        m_services.dialogs.warn(this, tr("Error loading information."), tr("Load Error"));
        refuseNumber(numberField);
        return;
    }
    if (!member) {
        m_services.dialogs.warn(this, tr("Member number ") + number + tr(" not on file."),
                                tr("No Match"));
        refuseNumber(numberField);
        return;
    }
    showMember(*member);
}

void frmMemberManagement::showMember(const MemberEntry& member)
{
    m_form->setEntry(member);
    // Taken from the record and not from the typed text, so later changes use the key as stored.
    // Fields count from 1 and the entry from 0: field 1 is at index 0, hence the minus one.
    m_loadedNumber = member.at(kMemberNumber - 1);
    // Kept as read, apart from the form, so that applyChanges() can pass both the old and the new
    // values.
    m_loadedMember = member;
    m_form->setFieldsEnabled(kFirstName, kGender, true);
    // The number stays locked during editing, because the change is applied to the member under
    // m_loadedNumber.
    m_form->field(kMemberNumber)->setEnabled(false);
    m_cmdApply->show();
    m_cmdDelete->show();
    m_account->showAccount(m_loadedNumber);
    // Must follow the enabling above, or the first field could not take the focus.
    m_form->field(kFirstName)->setFocus();
}

void frmMemberManagement::applyChanges()
{
    if (m_loadedNumber.isEmpty())
        return;
    // Stays false when no member with this number was there to change. The handlers below are
    // tried in order, so the DbError one, with its general message, comes last.
    bool found = false;
    try {
        found = applyMemberChanges(m_services.db, m_loadedNumber, m_form->entry(),
                                   m_loadedMember);
    } catch (const ChangedMeanwhileError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Member Changed"));
        // Replaces the typed values with the stored ones and renews m_loadedMember, so the next
        // Apply is compared with what the user now sees.
        showStoredMember();
        return;
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DbError&) {
        // The typed values stay in the form, so the user can correct them and apply again.
        m_services.dialogs.warn(this, memberRefusedText(), tr("Add Member Error"));
        QLineEdit* first = m_form->field(kFirstName);
        if (first->isEnabled())
            first->setFocus();
        return;
    }
    // The member has gone since being loaded. After the message the screen goes idle just as it
    // does after a successful change, as there is nothing left to edit.
    if (!found) {
        m_services.dialogs.warn(this, tr("Member number ") + m_loadedNumber + tr(" not on file."),
                                tr("No Match"));
    }
    resetMemberScreen();
}

// A read error and a missing member both leave the optional empty, so both return the screen to
// idle; only the read error adds a message of its own.
void frmMemberManagement::showStoredMember()
{
    std::optional<MemberEntry> member;
    try {
        member = findMember(m_services.db, m_loadedNumber);
    } catch (const DbError&) {
        m_services.dialogs.warn(this, tr("Error loading information."), tr("Load Error"));
    }
    if (member)
        showMember(*member);
    else
        resetMemberScreen();
}

void frmMemberManagement::deleteMember()
{
    if (m_loadedNumber.isEmpty())
        return;
    // Both checks share one try, so a balance or package that cannot be read stops the deletion
    // instead of counting as nothing owed.
    try {
        // Money held for a member, or owed by him, does not leave with his row.
        if (const Currency balance = accountBalance(m_services.db, m_loadedNumber);
            !balance.isZero()) {
            m_services.dialogs.inform(this,
                                      tr("Member %1 has a balance of %2 on his account.\nSettle "
                                         "it before deleting him.")
                                          .arg(m_loadedNumber, moneyText(balance)),
                                      tr("Delete Member"));
            return;
        }
        // Nor do the hours of his packages not yet used nor expired.
        qint64 unused = 0;
        // Adds up the seconds of unexpired packages only. With 3600 seconds left on a valid
        // package and 1800 on an expired one, unused is 3600 and the deletion is refused; with the
        // expired one alone it is 0 and the deletion goes on.
        for (const HeldPackage& p : heldPackages(m_services.db, m_loadedNumber)) {
            if (!p.expiredAt(m_services.clock.now()))
                unused += p.secondsLeft;
        }
        if (unused > 0) {
            m_services.dialogs.inform(this,
                                      tr("Member %1 has %2 of package hours unused.\nSettle "
                                         "them before deleting him.")
                                          .arg(m_loadedNumber, packageHoursText(unused)),
                                      tr("Delete Member"));
            return;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    const QString text = tr("Are you sure you want to delete\nmember ") + m_loadedNumber + u'?';
    if (!m_services.dialogs.askYesNo(this, text, tr("Delete Member")))
        return;
    // The leading :: is needed: inside this class the plain name finds the member function, which
    // takes no arguments, and not the function that deletes the record.
    try {
        ::deleteMember(m_services.db, m_loadedNumber);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    resetMemberScreen();
}

bool frmMemberManagement::eventFilter(QObject* watched, QEvent* event)
{
    // The form turns the raw event into a field number and a move. Events that are none of the
    // three moves below go on to QWidget.
    const MemberForm::FieldKey key = m_form->fieldKey(watched, event);
    const int i = key.field;
    switch (key.move) {
    case MemberForm::FieldMove::Next:
        // The number field looks the member up, and its capitals are written back so the field
        // shows the key that was searched. The gender field is the last one open for editing, so
        // moving on from it applies the changes. Elsewhere the focus goes one field on, from field
        // 1 to field 2.
        if (i == kMemberNumber) {
            QLineEdit* field = m_form->field(i);
            field->setText(upperKey(field->text()));
            loadMember(field->text());
        } else if (i == kGender) {
            applyChanges();
        } else {
            m_form->field(i + 1)->setFocus();
        }
        return true;
    case MemberForm::FieldMove::Previous:
        // The first test keeps i - 1 from falling below the first field. The second keeps the
        // focus in the number field while the fields before it are locked. The key counts as
        // handled even when nothing moves.
        if (i > kFirstName && m_form->field(i - 1)->isEnabled())
            m_form->field(i - 1)->setFocus();
        return true;
    case MemberForm::FieldMove::Escape:
        // Typed changes that have not been applied are dropped without a question.
        resetMemberScreen();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
