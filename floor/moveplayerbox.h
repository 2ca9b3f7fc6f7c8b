#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

// The status panel's box for moving a player (or the whole table): the target table's
// number, Enter, then Y to move or N to type another number; Esc leaves it.
class MovePlayerBox : public QFrame
{
    Q_OBJECT
public:
    explicit MovePlayerBox(QWidget* parent);
    // playerNo 0: the whole table.
    void open(int tableNo, int playerNo);
    void close();

signals:
    void confirmed(int playerNo, int toTable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ask();
    void answered(const QString& text);

    int m_tableNo = 0;
    int m_playerNo = 0;
    QLabel* m_title = nullptr;
    QLineEdit* m_txtMoveTable = nullptr;
    QLabel* m_lblMoveQuestion = nullptr;
    QLineEdit* m_txtMoveAnswer = nullptr;
};
