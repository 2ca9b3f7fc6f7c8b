#pragma once

#include <QWidget>

#include "staff/memberlist.h"

struct Services;
class QListWidget;

// The member list: every member on one line, by last name whenever the screen becomes the
// active one, or in the order chosen from the Sort menu. It only reads.
class frmMemberList : public QWidget
{
    Q_OBJECT
public:
    frmMemberList(Services& services, QWidget* owner);
    ~frmMemberList() override;

    void fill(MemberSortOrder order);

private:
    Services& m_services;
    QListWidget* m_lstMembers = nullptr;
};
