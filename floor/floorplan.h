#pragma once

#include <array>

#include <QColor>
#include <QHash>
#include <QSet>
#include <QRectF>
#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;
struct SummaryRow;
class TableTile;
struct TileFacts;
struct Services;
class FloorShell;

// The floor plan picLayout: the 99 display slots of the hall's tables. Slot k shows table k:
// the button cmdTable(k) in the table's colour (red while the table has players), its focus
// outline shpTableBorder(k), and the two indicator lines txtRedTableNo(k) and txtRedPlayer(k)
// of an occupied table. Positions and sizes are twips inside the floor.
class FloorPlan : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSlots = 99;

    FloorPlan(Services& services, FloorShell& shell, QWidget* parent);

    // Redraws the whole floor from the stored tables.
    void redrawTables();
    // Enables or disables every visible table button.
    void enableTableButtons(bool enabled);
    // Colour value with red in the low byte, as stored.
    void setBackColor(int colorValue);
    // The floor's table buttons in or out of the tab order.
    void setInTabOrder(bool inTabOrder);

    // The controls of slot k (1..99); nullptr outside that range.
    QPushButton* tableButton(int k) const;
    QFrame* tableBorder(int k) const;
    QLineEdit* redTableNo(int k) const;
    QLineEdit* redPlayer(int k) const;

    QColor buttonColor(int k) const;
    void setButtonColor(int k, const QColor& color);
    // Places slot k's button, outline and indicators at a rectangle given in twips.
    void placeSlot(int k, const QRectF& twips);
    QRectF slotTwips(int k) const;
    // A layout stored on a larger display is drawn shrunk to fit the floor; 1 when it fits.
    double drawScale() const { return m_scale; }
    // A distance on the floor in pixels as stored twips, through the drawing scale.
    double pixelsToFloorTwips(int pixels) const;
    // The visible slot whose button caption is the table number; 0 when there is none.
    int slotOfTable(int tableNo) const;
    // Slot k drawn occupied: red, both indicators shown, "Plyr=" + the active players.
    void showOccupied(int k, int playersActive);
    // Rewrites slot k's "Plyr=" line.
    void setPlayersActive(int k, int playersActive);
    // The tiles of the busy tables take the players, time played, amounts and alarms the
    // summary found.
    void showLiveFacts(const QList<SummaryRow>& rows);
    // Table n's alarm has gone off: its tile shows so until the table is free again.
    void markAlarmReached(int tableNo);
    // The parties expected soon, by table number ("20:00 Smith"): each tile shows its own,
    // over every redraw, until the next call; the other tiles show none.
    void showComing(const QHash<int, QString>& comingByTable);
    TableTile* tile(int k) const;

signals:
    // A click on slot k's button or either indicator, in any mode.
    void slotClicked(int k);
    // Slot k's button got the focus.
    void slotFocused(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot
    {
        TableTile* button = nullptr;
        QFrame* border = nullptr;
        QLineEdit* redTableNo = nullptr;
        QLineEdit* redPlayer = nullptr;
        QColor color;
        QRectF twips;
    };

    // Follows an announced change: the table as stored (0: the whole floor).
    void followChange(int tableNo);
    // These throw DbError when the tables cannot be read. One table as it stands on file:
    // its colour, "Plyr=" line and indicators; a table the floor does not show yet redraws
    // the whole floor.
    void drawStoredTables();
    void drawStoredTable(int tableNo);
    void createSlot(int k);
    // Puts slot k's outline and indicators directly above its tile in the floor's stacking.
    void stackOverTile(int k);
    void hideSlot(int k);
    void fitScale(const QList<QRectF>& tables);
    void onSlotClicked(int k);
    int slotOf(const QObject* control) const;

    Services& m_services;
    FloorShell& m_shell;
    std::array<Slot, kSlots + 1> m_slots; // index 0 is never used
    double m_scale = 1.0;
    // Tables whose alarm went off while they are busy.
    QSet<int> m_alarmReached;
    QHash<int, QString> m_coming;
};
