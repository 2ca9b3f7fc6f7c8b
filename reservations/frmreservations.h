#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;
struct Services;

// The reservations of one day (today when it opens), by time, league nights among them. The
// fields below the list take a new reservation or a change of the chosen one, Enter from
// field to field and on the last one storing it; on the list, Enter brings the chosen one
// into the fields to change it, X cancels it, S seats the party now (at its table, or at a
// free one for "any free table"), N starts a new one, L opens the league nights, PgUp/PgDn
// step a day, Esc closes. X on a league night cancels that night alone.
class frmReservations : public QWidget
{
    Q_OBJECT
public:
    frmReservations(Services& services, QWidget* owner);

    // keepChosen: the reservation to leave chosen when it is still listed.
    void showDay(const QDate& day, qint64 keepChosen = 0);
    QDate day() const { return m_day; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startNew();
    void bringIntoFields();
    void store();
    void cancelChosen();
    void seatChosen();
    qint64 chosenID() const;
    void clearFields();

    Services& m_services;
    QDate m_day;
    qint64 m_editing = 0; // the reservation the fields change; 0: a new one
    QLineEdit* m_txtDay = nullptr;
    QTreeWidget* m_lstReservations = nullptr;
    QLineEdit* m_txtPartyName = nullptr;
    QLineEdit* m_txtPhone = nullptr;
    QLineEdit* m_txtPartySize = nullptr;
    QLineEdit* m_txtTable = nullptr;
    QLineEdit* m_txtStart = nullptr;
    QLineEdit* m_txtLength = nullptr;
    QLineEdit* m_txtNote = nullptr;
    QLabel* m_lblEditing = nullptr;
};

// Opens a reservations screen owned by owner on today and makes it active.
void openReservations(Services& services, QWidget* owner);
