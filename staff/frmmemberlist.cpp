/*
 * Builds a window with a paged list of members and a Sort menu, and refills the list by handing
 * its model a pager and a line formatter for the chosen order. The Sort actions and the callback
 * registered with the screen tracker all end in fill(), the callback with the last name order. The
 * destructor withdraws that registration, because the callback captures this window.
 */
#include "staff/frmmemberlist.h"

#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/dberror.h"
#include "ui/mnemonics.h"
#include "ui/dialogs.h"
#include "ui/pagedlistview.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/twips.h"

frmMemberList::frmMemberList(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmMemberList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Member List"));

    auto* layout = new QVBoxLayout(this);
    QMenuBar* menuBar = nullptr;
    addFileMenuWithQuit(this, layout, &menuBar);

    QMenu* sort = menuBar->addMenu(withMnemonic(tr("Sort"), u'S'));
    sort->setObjectName(QStringLiteral("mnuSort"));
    struct SortItem
    {
        const char* caption;
        const char* name;
        Qt::Key key;
        MemberSortOrder order;
    };
    const SortItem items[] = {
        {QT_TR_NOOP("Last Name"), "mnuSortLastName", Qt::Key_L, MemberSortOrder::LastName},
        {QT_TR_NOOP("First Name"), "mnuSortFirstName", Qt::Key_F, MemberSortOrder::FirstName},
        {QT_TR_NOOP("Member Number"), "mnuSortMemberNumber", Qt::Key_M,
         MemberSortOrder::MemberNumber}};
    // The mnemonic is the first letter of the untranslated caption, so "Last Name" gives L, the
    // same letter as its Ctrl+L shortcut.
    for (const SortItem& item : items) {
        QAction* action = sort->addAction(
            withMnemonic(tr(item.caption), QChar::fromLatin1(item.caption[0])));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(Qt::CTRL | item.key));
        // Copied by value for the lambda: the items array is gone once the constructor returns,
        // long before the action is triggered.
        const MemberSortOrder order = item.order;
        connect(action, &QAction::triggered, this, [this, order] { fill(order); });
    }

    m_lstMembers = new PagedListView(this);
    m_lstMembers->setObjectName(QStringLiteral("lstMembers"));
    layout->addWidget(m_lstMembers, 1);

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close);

    resize(twipsToPixels(6000), twipsToPixels(6500));
    m_services.screens.registerScreen(this, [this] { fill(MemberSortOrder::LastName); });
}

frmMemberList::~frmMemberList()
{
    m_services.screens.unregisterScreen(this);
}

void frmMemberList::fill(MemberSortOrder order)
{
    PagedListModel& model = m_lstMembers->pagedModel();
    // Emptied before the pager is built, so a database error leaves no lines of the earlier order
    // behind.
    model.clear();
    try {
        // Pager and formatter must get the same order, as the lines are composed from the values
        // that this pager reads.
        model.setSource(memberListPager(m_services.db, order),
                        [order](const QVariantList& values) {
                            return memberListLine(values, order);
                        });
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}
