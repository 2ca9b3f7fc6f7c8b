#pragma once

#include <QWidget>

#include "staff/memberlist.h"

struct Services;
class PagedListView;

// The member list: every member on one line, by last name whenever the screen becomes the
// active one, or in the order chosen from the Sort menu. It only reads.
class frmMemberList : public QWidget
{
    Q_OBJECT
public:
    frmMemberList(Services& services, QWidget* owner);
    ~frmMemberList() override;

    // Shows the list in that order from its first line; lines are read as they are shown.
    void fill(MemberSortOrder order);
    PagedListView& list() { return *m_lstMembers; }

private:
    Services& m_services;
    PagedListView* m_lstMembers = nullptr;
};
