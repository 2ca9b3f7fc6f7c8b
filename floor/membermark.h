#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
struct Services;

// The mark beside a member number typed at the desk: "Member", "Expired" or "Not on file".
// A number on file also puts the member's name into the player's name field when that is
// empty, or replaces the name an earlier number put there; a name the operator typed stays.
// Nothing is refused: the number is signed in as typed whatever the mark says.
class MemberMark
{
public:
    MemberMark() = default;
    MemberMark(QLabel* mark, QLineEdit* name) : m_mark(mark), m_name(name) {}

    // Looks the number up (a box on the parent tells of a file that cannot be read).
    void check(Services& services, QWidget* parent, const QString& number);
    // No number: no mark, and the name field is the operator's again.
    void clear();

private:
    QLabel* m_mark = nullptr;
    QLineEdit* m_name = nullptr;
    QString m_filledName;
};
