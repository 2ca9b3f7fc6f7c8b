#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "staff/memberrecords.h"

struct Services;
class MemberAccountPanel;
class MemberForm;
class QLineEdit;
class QPushButton;

// Member maintenance: find a member by number, change the member's data or delete the
// member. Idle (all fields locked), choosing (only the number field open) and editing
// (fields 1 to 11 open, Apply and Delete shown).
class frmMemberManagement : public QWidget
{
    Q_OBJECT
public:
    frmMemberManagement(Services& services, QWidget* owner);

    MemberForm* form() const { return m_form; }
    void editMemberInfo();
    // Finds the member by the number in capitals and fills the fields.
    void loadMember(const QString& number);
    void applyChanges();
    void deleteMember();
    // Empties and locks everything: the idle state.
    void resetMemberScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuseNumber(QLineEdit* numberField);
    // Shows the member and opens fields 1 to 11 for editing.
    void showMember(const MemberEntry& member);
    // Reads the member being edited again and shows him as stored now; idle when he is gone.
    void showStoredMember();

    Services& m_services;
    MemberForm* m_form = nullptr;
    MemberAccountPanel* m_account = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdApply = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QString m_loadedNumber;
    // The member as read when shown: his change is refused if the stored one differs.
    std::optional<MemberEntry> m_loadedMember;
};
