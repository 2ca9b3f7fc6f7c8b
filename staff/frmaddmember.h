#pragma once

#include <QWidget>

struct Services;
class MemberForm;
class QPushButton;
class QTimer;

// Sells a membership: the twelve member fields with a proposed member number, stored as a
// new tblMember row. The number is proposed again every time the screen becomes the active
// one and on "&Get Number".
class frmAddMember : public QWidget
{
    Q_OBJECT
public:
    frmAddMember(Services& services, QWidget* owner);
    ~frmAddMember() override;

    MemberForm* form() const { return m_form; }
    void proposeNumber();
    // Stores the member and closes; on a refusal shows the box and keeps what was typed.
    void addMember();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& m_services;
    MemberForm* m_form = nullptr;
    QTimer* m_focusTimer = nullptr;
};
