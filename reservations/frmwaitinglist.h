#pragma once

#include <QWidget>

class QLineEdit;
class QTreeWidget;
struct Services;

// The walk-ins waiting for a table: each party's place, size, minutes waited and when a table
// may be free for it. The fields below put a party on the list (Enter from field to field,
// on the last one storing it); on the list, S seats the chosen party at a free table, L takes
// it off the list as gone, N goes to the fields, Esc closes.
class frmWaitingList : public QWidget
{
    Q_OBJECT
public:
    frmWaitingList(Services& services, QWidget* owner);
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Once for a burst of announcements, after them.
    void refreshSoon();
    void store();
    void seatChosen();
    void leftChosen();
    qint64 chosenID() const;

    Services& m_services;
    QTreeWidget* m_lstWaiting = nullptr;
    QLineEdit* m_txtPartyName = nullptr;
    QLineEdit* m_txtPartySize = nullptr;
    QLineEdit* m_txtPhone = nullptr;
    bool m_refreshPending = false;
};

// Opens the waiting list owned by owner and makes it active.
void openWaitingList(Services& services, QWidget* owner);
