/*
 * Draws the placed tables as tiles in a fixed set of slots and turns clicks on them into sign-in
 * or status. drawStoredTables() fills the slots in the order of the stored rows, scaled to fit;
 * drawStoredTable() refreshes one tile in place. Slot and table numbers are separate: a shown
 * tile's caption holds its table number, and slotOfTable() searches by it. Occupancy comes from
 * the database, running figures from showLiveFacts(), and m_alarmReached and m_coming keep marks
 * that must survive a redraw. Clicks on the lines over a tile are passed on by the event filter.
 */
#include "floor/floorplan.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPushButton>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/database.h"
#include "data/dberror.h"
#include "floor/floorshell.h"
#include "floor/signin.h"
#include "floor/summary.h"
#include "floor/tabletile.h"
#include "layout/layoutstore.h"
#include "ui/colors.h"
#include "ui/controlarray.h"
#include "ui/dialogs.h"
#include "ui/twips.h"

namespace {

// The colour before the first drawing; after that a free table has its stored colour.
const QColor kFreeTableGreen(0, 192, 0);
const QColor kOccupiedRed(255, 0, 0);
constexpr int kOutlineWidth = 4;

// Makes one of the two text lines of a slot: read-only, out of the tab order and hidden until the
// table is occupied.
QLineEdit* indicator(QWidget* floor)
{
    auto* line = new QLineEdit(floor);
    line->setReadOnly(true);
    line->setFrame(false);
    line->setAlignment(Qt::AlignCenter);
    line->setFocusPolicy(Qt::NoFocus); // never a tab stop
    line->setCursor(Qt::ArrowCursor);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    QFont small = line->font();
    small.setPointSize(7);
    line->setFont(small);
    line->setTextMargins(0, 0, 0, 0);
    // The lines keep their texts, places and clicks; the tile beneath draws what they tell,
    // large, so they themselves are not seen.
    QPalette p = line->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, Qt::transparent);
    p.setColor(QPalette::Highlight, Qt::transparent);
    p.setColor(QPalette::HighlightedText, Qt::transparent);
    line->setPalette(p);
    line->setAttribute(Qt::WA_TranslucentBackground);
    line->hide();
    return line;
}

} // namespace

FloorPlan::FloorPlan(Services& services, FloorShell& shell, QWidget* parent)
    : QWidget(parent), m_services(services), m_shell(shell)
{
    setObjectName(QStringLiteral("picLayout"));
    setAutoFillBackground(true);
    // The outline array starts at 0; outline 0 belongs to no table and stays hidden.
    auto* unused = new QFrame(this);
    unused->setObjectName(indexedName(QStringLiteral("shpTableBorder"), 0));
    unused->hide();
    for (int k = 1; k <= kSlots; ++k)
        createSlot(k);
    connect(&m_services.changes, &TableChanges::tablesChanged, this, &FloorPlan::followChange);
}

void FloorPlan::followChange(int tableNo)
{
    // Caught here because an exception must not leave a slot through Qt's signal delivery. A
    // number below 1 names no single table and redraws the whole floor.
    try {
        if (tableNo >= 1)
            drawStoredTable(tableNo);
        else
            drawStoredTables();
    } catch (const DbError& e) {
        reportAfterAnnouncement(m_services, this, e.text());
    }
}

void FloorPlan::createSlot(int k)
{
    Slot& s = m_slots[k];
    s.button = new TableTile(this);
    s.button->setObjectName(indexedName(QStringLiteral("cmdTable"), k));
    s.button->setFocusPolicy(Qt::StrongFocus);
    // In a dialog an auto-default button would answer Enter pressed elsewhere.
    s.button->setAutoDefault(false);
    s.color = kFreeTableGreen;
    s.button->setColor(s.color);
    s.button->installEventFilter(this);
    s.button->hide();
    connect(s.button, &QPushButton::clicked, this, [this, k] { onSlotClicked(k); });

    s.border = new QFrame(this);
    s.border->setObjectName(indexedName(QStringLiteral("shpTableBorder"), k));
    // The outline covers the whole tile, so without this it would catch the clicks meant for the
    // button below it.
    s.border->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.border->setStyleSheet(QStringLiteral("QFrame { border: %1px solid white; "
                                           "background: transparent; }")
                                .arg(kOutlineWidth));
    s.border->hide();

    s.redTableNo = indicator(this);
    s.redTableNo->setObjectName(indexedName(QStringLiteral("txtRedTableNo"), k));
    s.redTableNo->installEventFilter(this);
    s.redPlayer = indicator(this);
    s.redPlayer->setObjectName(indexedName(QStringLiteral("txtRedPlayer"), k));
    // Slot k shows table k.
    s.redTableNo->setAccessibleName(tr("Table %1").arg(k));
    s.redPlayer->setAccessibleName(tr("Table %1, players playing").arg(k));
    s.redPlayer->installEventFilter(this);
}

void FloorPlan::stackOverTile(int k)
{
    // Right above the slot's own tile, never raised to the top: a status panel or box open on
    // the floor stays above every table's tag (stackUnder twice puts one widget directly above
    // another).
    Slot& s = m_slots[k];
    // Each widget is put directly above the tile, pushing up those placed before it. The order
    // from the bottom is therefore tile, outline, table line, players line.
    for (QWidget* w : {static_cast<QWidget*>(s.redPlayer), static_cast<QWidget*>(s.redTableNo),
                       static_cast<QWidget*>(s.border)}) {
        w->stackUnder(s.button);
        s.button->stackUnder(w);
    }
}

QPushButton* FloorPlan::tableButton(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].button : nullptr;
}

QFrame* FloorPlan::tableBorder(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].border : nullptr;
}

QLineEdit* FloorPlan::redTableNo(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].redTableNo : nullptr;
}

QLineEdit* FloorPlan::redPlayer(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].redPlayer : nullptr;
}

QColor FloorPlan::buttonColor(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].color : QColor();
}

void FloorPlan::setButtonColor(int k, const QColor& color)
{
    if (k < 1 || k > kSlots)
        return;
    // Slot and tile are set together, since buttonColor() answers from the slot.
    m_slots[k].color = color;
    m_slots[k].button->setColor(color);
}

void FloorPlan::placeSlot(int k, const QRectF& twips)
{
    if (k < 1 || k > kSlots)
        return;
    Slot& s = m_slots[k];
    // The stored rectangle is kept unscaled, so slotTwips() gives the layout's own measures
    // whatever the current scale.
    s.twips = twips;
    const QRectF drawn(twips.topLeft() * m_scale, twips.size() * m_scale);
    const QRect button(twipsToPixels(drawn.left()), twipsToPixels(drawn.top()),
                       twipsToPixels(drawn.width()), twipsToPixels(drawn.height()));
    s.button->setGeometry(button);
    s.border->setGeometry(button);
    // The "Tbl" line ends at the button's middle and the "Plyr=" line starts there, both
    // 25 twips in from each side.
    const int inset = twipsToPixels(25);
    // The text lines follow the font and are not scaled. With a tile from 100 to 160 and a line
    // height of 14, they cover 116 to 130 and 130 to 144.
    const int lineHeight = s.redTableNo->fontMetrics().height() + 2;
    const int middle = button.top() + button.height() / 2;
    // A tile narrower than its two insets gives an empty line instead of a negative width.
    const int width = std::max(0, button.width() - 2 * inset);
    s.redTableNo->setGeometry(button.left() + inset, middle - lineHeight, width, lineHeight);
    s.redPlayer->setGeometry(button.left() + inset, middle, width, lineHeight);
}

QRectF FloorPlan::slotTwips(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].twips : QRectF();
}

void FloorPlan::hideSlot(int k)
{
    Slot& s = m_slots[k];
    s.button->hide();
    s.border->hide();
    s.redTableNo->hide();
    s.redPlayer->hide();
}

void FloorPlan::redrawTables()
{
    // The entry for callers that want a database error shown at once; the drawing itself lets the
    // error pass through.
    try {
        drawStoredTables();
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

void FloorPlan::drawStoredTables()
{
    // Slots beyond the last stored row stay hidden. Hidden slots are also skipped by
    // slotOfTable(), so an old caption is not found during the redraw.
    for (int k = 1; k <= kSlots; ++k)
        hideSlot(k);
    const QList<PlacedTable> stored = placedTables(m_services.db, kSlots);
    QList<QRectF> places;
    for (const PlacedTable& row : stored)
        places.append(row.twips);
    // The scale depends on all tables together and must be known before placeSlot() draws the
    // first one.
    fitScale(places);
    for (int k = 1; k <= stored.size(); ++k) {
        Slot& s = m_slots[k];
        // Slots count from 1 and rows from 0. If the stored tables are 1, 2 and 5, table 5 is
        // drawn in slot 3.
        const PlacedTable& row = stored[k - 1];
        const int tableNo = row.tableNo;
        const int active = row.playersActive;
        const int inactive = row.playersInactive;
        placeSlot(k, row.twips);
        s.button->setText(QString::number(tableNo));
        s.button->setComing(m_coming.value(tableNo));
        setButtonColor(k, colorFromStored(row.color));
        s.button->setBusy(false);
        // Once nobody is at the table, the mark of a reached alarm belongs to a past session and
        // must not show up in the next.
        if (active + inactive <= 0)
            m_alarmReached.remove(tableNo);
        s.redTableNo->setText(tr("Tbl ") + QString::number(tableNo));
        // Uses the slot number directly, because the tile is still hidden and a search by table
        // number would miss it. This comes after the stored colour, which it replaces with red.
        if (active + inactive > 0)
            showOccupied(k, active);
        s.button->show();
        stackOverTile(k);
    }
}

// Refreshes occupancy only and leaves the place, caption and scale alone.
void FloorPlan::drawStoredTable(int tableNo)
{
    const int k = slotOfTable(tableNo);
    const std::optional<PlacedTable> row = placedTable(m_services.db, tableNo);
    // A table without a tile, or a tile without a stored table, means the set of tables has
    // changed. Slots and scale may both shift then, so everything is drawn again.
    if (k == 0 || !row) {
        drawStoredTables();
        return;
    }
    const int active = row->playersActive;
    // Paused players count as well: with 0 active and 2 inactive the table is occupied and shows 0
    // players playing.
    if (active + row->playersInactive > 0) {
        showOccupied(k, active);
    } else {
        setButtonColor(k, colorFromStored(row->color));
        m_slots[k].button->setBusy(false);
        m_alarmReached.remove(tableNo);
        m_slots[k].redTableNo->hide();
        m_slots[k].redPlayer->hide();
    }
}

void FloorPlan::fitScale(const QList<QRectF>& tables)
{
    // Layouts are only ever shrunk, never enlarged. The smaller of the two ratios serves both
    // directions, so the tiles keep their proportions.
    m_scale = 1.0;
    const QRect inner = contentsRect();
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    double right = 0;
    double bottom = 0;
    for (const QRectF& t : tables) {
        right = std::max(right, t.right());
        bottom = std::max(bottom, t.bottom());
    }
    const double width = pixelsToTwips(inner.width());
    const double height = pixelsToTwips(inner.height());
    // If the tables reach to 15000 twips on a floor 12000 wide, the scale is 0.8, and a table at
    // 10000 is drawn at 8000. A height needing 0.7 would lower it further.
    if (right > width)
        m_scale = std::min(m_scale, width / right);
    if (bottom > height)
        m_scale = std::min(m_scale, height / bottom);
}

double FloorPlan::pixelsToFloorTwips(int pixels) const
{
    // Undoes the drawing scale: at 0.8, a distance that measures 800 twips on screen is 1000 in
    // the stored layout.
    return pixelsToTwips(pixels) / m_scale;
}

void FloorPlan::showOccupied(int k, int playersActive)
{
    if (k < 1 || k > kSlots)
        return;
    setButtonColor(k, kOccupiedRed);
    setPlayersActive(k, playersActive);
    m_slots[k].button->setBusy(true);
    m_slots[k].redTableNo->show();
    m_slots[k].redPlayer->show();
    // The lines have just been shown and must lie above the tile, or they would not receive its
    // clicks.
    stackOverTile(k);
}

void FloorPlan::setPlayersActive(int k, int playersActive)
{
    if (k < 1 || k > kSlots)
        return;
    m_slots[k].redPlayer->setText(tr("Plyr=") + QString::number(playersActive));
    // Changes the one figure in a copy of the tile's facts, so the others stay until
    // showLiveFacts() brings new ones.
    TileFacts facts = m_slots[k].button->facts();
    facts.playersActive = playersActive;
    m_slots[k].button->setFacts(facts);
}

TableTile* FloorPlan::tile(int k) const
{
    return k >= 1 && k <= kSlots ? m_slots[k].button : nullptr;
}

// Brings the figures of the summary to the tiles without reading the database. Rows of tables that
// have no tile are passed over.
void FloorPlan::showLiveFacts(const QList<SummaryRow>& rows)
{
    for (const SummaryRow& row : rows) {
        const int k = slotOfTable(row.tableNo);
        if (k == 0)
            continue;
        TableTile* tile = m_slots[k].button;
        if (!row.busy) {
            m_alarmReached.remove(row.tableNo);
            continue;
        }
        // The tile's occupancy follows the database drawing; a summary row does not turn a free
        // tile into a busy one.
        if (!tile->busy())
            continue;
        TileFacts facts;
        facts.playersActive = row.playersActive;
        facts.playersPaused = row.playersInactive;
        facts.minutesPlayed = row.minutesPlayed;
        facts.total = row.total;
        facts.alarmSet = row.alarmSet;
        // Taken from the remembered set, not from the row: the alarm is disarmed after its
        // announcement, and the mark would otherwise vanish with the next summary.
        facts.alarmFired = m_alarmReached.contains(row.tableNo);
        facts.known = true;
        tile->setFacts(facts);
    }
}

void FloorPlan::markAlarmReached(int tableNo)
{
    // Remembered even when the table has no busy tile now, so that a later summary can still show
    // it.
    m_alarmReached.insert(tableNo);
    if (const int k = slotOfTable(tableNo); k != 0 && m_slots[k].button->busy()) {
        TileFacts facts = m_slots[k].button->facts();
        facts.alarmFired = true;
        facts.alarmSet = false;
        m_slots[k].button->setFacts(facts);
    }
}

void FloorPlan::showComing(const QHash<int, QString>& comingByTable)
{
    // Kept as a whole, because drawStoredTables() needs it again when tables move to other slots.
    // A table not in the hash gets an empty text, which replaces an earlier one.
    m_coming = comingByTable;
    for (int k = 1; k <= kSlots; ++k) {
        if (!m_slots[k].button->isHidden())
            m_slots[k].button->setComing(m_coming.value(m_slots[k].button->text().toInt()));
    }
}

int FloorPlan::slotOfTable(int tableNo) const
{
    const QString caption = QString::number(tableNo);
    for (int k = 1; k <= kSlots; ++k) {
        // Tests the tile's own hidden flag instead of its visibility, so tables are found even
        // while the floor itself is not on screen.
        if (!m_slots[k].button->isHidden() && m_slots[k].button->text() == caption)
            return k;
    }
    return 0;
}

void FloorPlan::enableTableButtons(bool enabled)
{
    for (int k = 1; k <= kSlots; ++k) {
        if (!m_slots[k].button->isHidden())
            m_slots[k].button->setEnabled(enabled);
    }
}

void FloorPlan::setBackColor(int colorValue)
{
    QPalette p = palette();
    // Takes effect because the constructor turned on the automatic background fill, which paints
    // with this role.
    p.setColor(QPalette::Window, colorFromStored(colorValue));
    setPalette(p);
}

void FloorPlan::setInTabOrder(bool inTabOrder)
{
    // ClickFocus takes the tiles out of the Tab order but still lets a click focus them.
    for (int k = 1; k <= kSlots; ++k)
        m_slots[k].button->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
}

// Finds the slot of a tile or of either text line, and 0 for other objects. The outline is left
// out, as it takes no mouse events.
int FloorPlan::slotOf(const QObject* control) const
{
    for (int k = 1; k <= kSlots; ++k) {
        const Slot& s = m_slots[k];
        if (control == s.button || control == s.redTableNo || control == s.redPlayer)
            return k;
    }
    return 0;
}

bool FloorPlan::eventFilter(QObject* watched, QEvent* event)
{
    const int k = slotOf(watched);
    if (k == 0)
        return QWidget::eventFilter(watched, event);
    Slot& s = m_slots[k];
    if (watched == s.button) {
        // The outline follows the keyboard focus. The event is passed on, so the button still
        // handles its focus as usual.
        if (event->type() == QEvent::FocusIn) {
            s.border->show();
            stackOverTile(k);
            emit slotFocused(k);
        } else if (event->type() == QEvent::FocusOut) {
            s.border->hide();
        }
        return false;
    }
    // An indicator line acts as its table's button, and only while that button takes clicks.
    switch (event->type()) {
    // Swallowed so that the line edit does not start selecting text; the click counts on release.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        // The check for an enabled button is needed because a disabled button does not disable the
        // lines lying over it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && s.button->isEnabled())
            onSlotClicked(k);
        return true;
    default:
        return false;
    }
}

void FloorPlan::onSlotClicked(int k)
{
    // Emitted before the checks, so listeners hear of clicks in layout mode too, where no sign-in
    // or status is started.
    emit slotClicked(k);
    // The status panel covers the floor; a table under it that Tab reached is not clicked.
    if (m_shell.layoutMode() || m_shell.tableStatusShown())
        return;
    const int tableNo = m_slots[k].button->text().toInt();
    try {
        // The state is read afresh instead of being judged by the tile's colour, which may be
        // behind the database. A table deleted in the meantime ends the sign-in.
        switch (tableState(m_services.db, tableNo)) {
        case TableState::Missing:
            m_shell.cancelSignIn();
            break;
        case TableState::Free:
            m_shell.beginTableEntryForTable(tableNo);
            break;
        case TableState::Occupied:
            m_shell.showTableStatus(tableNo);
            break;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}
