#pragma once

#include <QList>
#include <QPushButton>
#include <QRect>

#include "data/currency.h"

// What a busy table's tile tells beside its number, as the last summary found it.
struct TileFacts
{
    int playersActive = 0;
    int playersPaused = 0;
    qint64 minutesPlayed = 0; // since the table was signed in
    Currency total;           // table time and open orders so far
    bool alarmSet = false;
    bool alarmFired = false;
    bool known = false; // false until a summary has priced the table
};

// One line of a tile as drawn: its text, where it goes and how large its letters are.
struct TileLine
{
    enum Kind { Number, Players, Time, Cost, Coming };
    Kind kind;
    QString text;
    QRect rect;
    int pixelSize = 0;
};

// The marks of a busy tile: a paused player, an armed alarm, an alarm that has gone off.
struct TileMark
{
    enum Kind { Paused, AlarmSet, AlarmFired };
    Kind kind;
    QRect rect;
};

struct TileLayout
{
    QList<TileLine> lines;
    QList<TileMark> marks;
};

// The look of a table on the floor, laid out for a tile of `size` pixels: the number alone
// on a free table, large; on a busy one the number beside (or above, on a tall tile) the
// players, the time played as h:mm and the running cost, each line as large as the tile
// allows. A party expected soon (`coming`, its time and name) takes a band across the top of
// the tile, busy or free, shortened with "..." where the tile is too narrow for it. `font` is
// the family and weight to measure with.
TileLayout layOutTile(const QSize& size, int tableNo, bool busy, const TileFacts& facts,
                      const QFont& font, const QString& coming = QString());

// The table button cmdTable(k): it keeps the table number as its caption (what the rules
// and the tests read) and draws the tile's look over the whole button in its colour.
class TableTile : public QPushButton
{
    Q_OBJECT
public:
    explicit TableTile(QWidget* parent);

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    // Busy: red with the facts; free: the table's colour and number only.
    void setBusy(bool busy);
    bool busy() const { return m_busy; }
    void setFacts(const TileFacts& facts);
    const TileFacts& facts() const { return m_facts; }
    // The party expected at the table soon, "20:00 Smith"; empty when none is.
    void setComing(const QString& coming);
    const QString& coming() const { return m_coming; }

    TileLayout currentLayout() const;
    // The texts a screen reader says for the tile.
    QString spokenText() const;

    static QString playersText(int active, int paused);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSpokenText();

    QColor m_color;
    bool m_busy = false;
    TileFacts m_facts;
    QString m_coming;
};
