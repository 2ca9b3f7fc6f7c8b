/*
 * Turns the floor plan into an editor for table places and back. enter asks for authorization and
 * applyLayoutLook sets up the screen; from then on the event filter turns keys and drags on the
 * table buttons into calls to m_editor, and showPlace puts the resulting place on the screen. The
 * screen works with slots and the editor with table numbers, which tableNumberOf reads off the
 * buttons. m_active guards the commands and the filter, which stays installed after leave.
 */
#include "layout/layoutmode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "core/services.h"
#include "staff/authorization.h"
#include "floor/floorplan.h"
#include "floor/floorshell.h"
#include "floor/tabletile.h"
#include "tabletime/frmedittablesettings.h"
#include "ui/colors.h"
#include "ui/controlarray.h"
#include "ui/twips.h"

namespace {

// Marks a drag as one of a table slot, so the floor leaves other drags alone.
const QString kSlotMime = QStringLiteral("application/x-tavoro-table-slot");
const QString kTableButton = QStringLiteral("cmdTable");
const QColor kLayoutGreen(0, 255, 0);

} // namespace

LayoutMode::LayoutMode(Services& services, FloorShell& shell, const LayoutLook& look,
                       QWidget* buttonsParent)
    : QObject(buttonsParent),
      m_services(services),
      m_shell(shell),
      m_look(look),
      m_editor(services, &shell.floor())
{
    buildButtons(buttonsParent);
    // The focus can move between tables outside layout mode as well, so it changes the selection
    // only while the mode is on.
    connect(&shell.floor(), &FloorPlan::slotFocused, this, [this](int slot) {
        if (m_active)
            m_editor.select(tableNumberOf(slot));
    });
}

void LayoutMode::buildButtons(QWidget* parent)
{
    m_fraLayoutButtons = new QGroupBox(tr("Layout Functions"), parent);
    m_fraLayoutButtons->setObjectName(QStringLiteral("fraLayoutButtons"));
    auto* grid = new QGridLayout(m_fraLayoutButtons);
    struct Command
    {
        const char* name;
        const char* caption;
        const char* keys;
        void (LayoutMode::*run)();
    };
    // The letter after & in a caption is the button's Alt shortcut and has to agree with the text
    // in keys. QT_TR_NOOP only marks the captions; the loop below translates them.
    const Command commands[] = {
        {"cmdAddTable", QT_TR_NOOP("&Add Table"), "(Alt+A)", &LayoutMode::addTable},
        {"cmdRemoveTable", QT_TR_NOOP("&Remove Table"), "(Alt+R)", &LayoutMode::removeTable},
        {"cmdChangeBackgroundColor", QT_TR_NOOP("&Change Background Color"), "(Alt+C)",
         &LayoutMode::changeBackgroundColor},
        {"cmdEditTableSettings", QT_TR_NOOP("&Edit Table Settings"), "(Alt+E)",
         &LayoutMode::editTableSettings},
        {"cmdApplyChanges", QT_TR_NOOP("A&pply Changes"), "(Alt+P)", &LayoutMode::applyChanges},
    };
    int row = 0;
    for (const Command& c : commands) {
        auto* button = new QPushButton(tr(c.caption), m_fraLayoutButtons);
        button->setObjectName(QString::fromLatin1(c.name));
        connect(button, &QPushButton::clicked, this, c.run);
        grid->addWidget(button, row, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(c.keys), m_fraLayoutButtons), row, 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    m_fraLayoutButtons->hide();
}

FloorPlan& LayoutMode::floor() const
{
    return m_shell.floor();
}

QWidget* LayoutMode::floorWidget() const
{
    return &m_shell.floor();
}

// The number is the button's caption. A missing button or a caption that is not a number gives 0,
// which the editor takes for no selection.
int LayoutMode::tableNumberOf(int slot) const
{
    const QAbstractButton* button = floor().tableButton(slot);
    return button ? button->text().trimmed().toInt() : 0;
}

// Authorization is asked for only when the mode is off; when it is on, the look is just set up
// again. whenGranted runs before m_active is set, so a floorRedrawn during it does nothing.
void LayoutMode::enter(const std::function<void()>& whenGranted)
{
    if (!m_active) {
        const Access access =
            authorize(m_services, floorWidget()->window(), Right::tableManagement);
        if (!access)
            return;
        m_editor.setAuthorizedEmployee(access.empid);
        if (whenGranted)
            whenGranted();
        m_active = true;
    }
    applyLayoutLook();
}

void LayoutMode::setMenusEnabled(bool enabled)
{
    // The actions themselves too, so their shortcuts (Ctrl+A and the like) rest as well.
    m_look.utilities->menuAction()->setEnabled(enabled);
    for (QAction* action : m_look.utilities->actions())
        action->setEnabled(enabled);
    m_look.resetTables->setEnabled(enabled);
}

void LayoutMode::updateFloorSize()
{
    const QRect inner = floorWidget()->contentsRect();
    m_editor.setFloorSize(
        {floor().pixelsToFloorTwips(inner.width()), floor().pixelsToFloorTwips(inner.height())});
}

// Runs on entry and again after a redraw in layout mode, so its steps must bear repetition: Qt
// does not install the same event filter twice but moves it to the front. The final reload
// replaces moves that were not yet applied.
void LayoutMode::applyLayoutLook()
{
    setMenusEnabled(false);
    m_shell.showHelpFrame(HelpFrame::LayoutCommands);
    FloorPlan& plan = floor();
    for (int slot = 1; slot <= kMaxTables; ++slot) {
        plan.setButtonColor(slot, kLayoutGreen);
        // A table being moved shows its number only; leaving the mode redraws the floor.
        plan.tile(slot)->setBusy(false);
        plan.tableButton(slot)->installEventFilter(this);
        plan.redTableNo(slot)->hide();
        plan.redPlayer(slot)->hide();
    }
    plan.setAcceptDrops(true);
    plan.installEventFilter(this);
    m_fraLayoutButtons->setGeometry(m_look.summary->geometry());
    m_fraLayoutButtons->show();
    m_fraLayoutButtons->raise();
    m_look.exit->setVisible(true);
    m_look.quit->setVisible(false);
    m_look.summary->hide();
    m_editor.select(0);
    updateFloorSize();
    m_editor.reload();
}

void LayoutMode::leave()
{
    if (!m_active)
        return;
    // Cleared first, so that a floorRedrawn during the redraw below does not bring the layout look
    // back.
    m_active = false;
    floor().setAcceptDrops(false);
    m_fraLayoutButtons->hide();
    m_look.quit->setVisible(true);
    m_look.exit->setVisible(false);
    floor().redrawTables();
    m_look.summary->show();
    m_shell.buildSummary();
    m_editor.select(0);
    m_shell.showHelpFrame(HelpFrame::General);
    setMenusEnabled(true);
}

void LayoutMode::floorRedrawn()
{
    if (m_active)
        applyLayoutLook();
}

// The redraw comes first, because the layout look then has to go over the buttons as they are
// drawn now.
void LayoutMode::afterFloorChange()
{
    m_shell.floor().redrawTables();
    applyLayoutLook();
}

void LayoutMode::addTable()
{
    if (m_active && m_editor.addTable())
        afterFloorChange();
}

void LayoutMode::removeTable()
{
    if (m_active && m_editor.removeSelectedTable())
        afterFloorChange();
}

void LayoutMode::changeBackgroundColor()
{
    if (!m_active)
        return;
    if (const std::optional<QColor> color = m_editor.changeBackgroundColor())
        m_shell.floor().setBackColor(storedFromColor(*color));
}

void LayoutMode::editTableSettings()
{
    if (!m_active)
        return;
    if (const std::optional<int> tableNo = m_editor.tableToEdit())
        ::editTableSettings(m_services, floorWidget()->window(), *tableNo,
                            m_editor.authorizedEmployee());
}

void LayoutMode::applyChanges()
{
    if (m_active)
        m_editor.applyChanges();
}

void LayoutMode::showPlace(int slot, const TableRect& place)
{
    floor().placeSlot(slot, QRectF(place.left, place.top, place.width, place.height));
}

// Only the drop point is tested against the other visible tables: a drop on another table is
// ignored, while a drop beside one may still overlap its edge. The place is not clamped here; the
// next key edit of the table does that.
void LayoutMode::dropTable(int slot, const QPoint& at)
{
    FloorPlan& plan = floor();
    QAbstractButton* dropped = plan.tableButton(slot);
    if (!m_active || !dropped || dropped->isHidden())
        return;
    for (int other = 1; other <= kMaxTables; ++other) {
        const QAbstractButton* button = plan.tableButton(other);
        if (other != slot && !button->isHidden() && button->geometry().contains(at))
            return;
    }
    dropped->setFocus(Qt::MouseFocusReason);
    m_editor.select(tableNumberOf(slot));
    if (const std::optional<TableRect> place =
            m_editor.drop(tableNumberOf(slot), plan.pixelsToFloorTwips(at.x()),
                          plan.pixelsToFloorTwips(at.y())))
        showPlace(slot, *place);
    // Goes over all visible tables, not just the dropped one, and moves each border that is out of
    // step back to its button.
    for (int k = 1; k <= kMaxTables; ++k) {
        const QAbstractButton* button = plan.tableButton(k);
        QWidget* border = plan.tableBorder(k);
        if (!button->isHidden() && border->pos() != button->pos())
            border->move(button->pos());
    }
}

// The hot spot is the middle of the picture because centredOn puts the middle of the table on the
// drop point. exec returns only when the drag has ended, so dropTable has already run by then.
void LayoutMode::startDrag(int slot)
{
    QAbstractButton* button = floor().tableButton(slot);
    auto* mime = new QMimeData;
    mime->setData(kSlotMime, QByteArray::number(slot));
    QDrag drag(button);
    drag.setMimeData(mime);
    drag.setPixmap(button->grab());
    drag.setHotSpot(QPoint(button->width() / 2, button->height() / 2));
    drag.exec(Qt::MoveAction);
    // The drag takes the mouse release, so the button would otherwise go on looking pressed.
    button->setDown(false);
    m_pressedSlot = 0;
}

// Returning true keeps the key from the button, which Space would otherwise press. The floor is
// measured again before each edit because the clamp depends on its current size.
bool LayoutMode::tableKey(int slot, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<LayoutEdit> edit = layoutEditForKey(key->key(), key->modifiers());
    if (!edit)
        return false;
    updateFloorSize();
    if (const std::optional<TableRect> place =
            m_editor.edit(tableNumberOf(slot), *edit, layoutStep(key->modifiers())))
        showPlace(slot, *place);
    return true;
}

bool LayoutMode::floorDragEvent(QEvent* event)
{
    switch (event->type()) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Unless the enter event
    // is accepted, Qt does not deliver the drop to the floor.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasFormat(kSlotMime))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasFormat(kSlotMime))
            return false;
        dropTable(drop->mimeData()->data(kSlotMime).toInt(), drop->position().toPoint());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

bool LayoutMode::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_active)
        return false;
    if (watched == floorWidget())
        return floorDragEvent(event);
    const std::optional<int> slot = indexFromName(watched->objectName(), kTableButton);
    if (!slot)
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return tableKey(*slot, event);
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A right press only gives the table the focus and goes no further; the slotFocused
        // handler does the selecting.
        if (mouse->button() == Qt::RightButton) {
            button->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // The press is remembered but still passed on, as it may turn out to be a plain click.
        if (mouse->button() == Qt::LeftButton) {
            m_pressedSlot = *slot;
            m_pressPoint = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // m_pressedSlot is not cleared on release, so the held button is checked too. With a start
        // distance of 10 pixels, 6 across and 4 down begin a drag, while 5 and 4 do not.
        if (m_pressedSlot == *slot && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - m_pressPoint).manhattanLength()
                   >= QApplication::startDragDistance()) {
            startDrag(*slot);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
