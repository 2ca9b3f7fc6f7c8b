#pragma once

#include <QFrame>

class QKeyEvent;
class QLabel;
class QLineEdit;

// The sale screen's panel "Leave order opened for this player:" (`picOpenOrder`): the table
// and player fields with their key and field rules. The screen takes Y and N itself; the
// panel reports Esc as cancelled().
class OpenOrderPanel : public QFrame
{
    Q_OBJECT
public:
    explicit OpenOrderPanel(QWidget* screen);

    // Shows the panel with both fields empty and the focus in the table field.
    void begin();
    // Clears both fields and asks again from the table field.
    void askAgain();

    // The fields read as numbers; an empty field reads as 0.
    qint16 tableNo() const;
    qint16 playerNo() const;

    // Handles a key for one of the panel's fields; true when the key is used up.
    bool fieldKey(QWidget* field, QKeyEvent* key);

signals:
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool acceptTableNo();
    bool acceptPlayerNo();
    bool playerNoKey(QKeyEvent* key);

    QLineEdit* m_txtTableNo = nullptr;
    QLineEdit* m_txtPlayerNo = nullptr;
    QLabel* m_lblOpenCorrect = nullptr;
};
