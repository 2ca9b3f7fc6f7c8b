/*
 * Draws the marks and the status text from the stored light states and switches nothing itself.
 * Each refresh places a label over every visible table button whose light is marked, then hides
 * the labels left from earlier refreshes. Labels are kept per slot in m_marks and used again, and
 * markedTables reads its answer back from them.
 */
#include "lights/lightmarks.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/services.h"
#include "data/dberror.h"
#include "lights/lightstate.h"
#include "floor/floorplan.h"

LightMarks::LightMarks(Services& services, FloorPlan& floor, QLabel& statusLine)
    : QObject(&floor), m_services(services), m_floor(floor), m_status(statusLine)
{
    m_status.setObjectName(QStringLiteral("lblLightsStatus"));
    connect(&services.changes, &TableChanges::tablesChanged, this, [this] {
        // After the floor has drawn the change: a slot may have moved or gone.
        QMetaObject::invokeMethod(this, &LightMarks::refresh, Qt::QueuedConnection);
    });
    m_minute = new QTimer(this);
    m_minute->setInterval(60000);
    connect(m_minute, &QTimer::timeout, this, &LightMarks::refresh);
    m_minute->start();
}

void LightMarks::refresh()
{
    QList<TableLightState> lights;
    QStringList unreachable;
    try {
        lights = readTableLights(m_services.db);
        unreachable = unreachableControllers(m_services.db);
    } catch (const DbError&) {
        return; // shown as it was until the next read
    }
    QSet<int> markedSlots;
    for (const TableLightState& s : std::as_const(lights)) {
        const int k = m_floor.slotOfTable(s.tableNo);
        if (k == 0 || !s.marked())
            continue;
        QPushButton* button = m_floor.tableButton(k);
        // isVisible is also false while a parent is hidden, so a refresh on a hidden floor hides
        // every mark until the next one.
        if (!button || !button->isVisible())
            continue;
        QLabel*& mark = m_marks[k];
        if (!mark) {
            mark = new QLabel(tr("light?"), &m_floor);
            mark->setObjectName(QStringLiteral("lblLight(%1)").arg(k));
            mark->setStyleSheet(QStringLiteral("color: #b00000; background: #fff2a8;"));
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The mark is a child of the floor, so these coordinates fit only while the button has the
        // same parent. A button at left 100, 80 wide, puts a mark 30 wide at 125.
        const QRect r = button->geometry();
        mark->adjustSize();
        mark->move(r.left() + (r.width() - mark->width()) / 2, r.bottom() - mark->height());
        mark->setToolTip(s.lastError);
        mark->show();
        mark->raise();
        markedSlots.insert(k);
    }
    for (auto it = m_marks.begin(); it != m_marks.end(); ++it)
        if (!markedSlots.contains(it.key()))
            it.value()->hide();
    m_status.setText(unreachable.join(QStringLiteral("; ")));
    m_status.setVisible(!unreachable.isEmpty());
}

QList<int> LightMarks::markedTables() const
{
    QList<int> tables;
    // Asks isHidden rather than isVisible, so marks count even while the window itself is not
    // shown.
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
        if (!it.value()->isHidden())
            tables << m_floor.tableButton(it.key())->text().toInt();
    std::sort(tables.begin(), tables.end());
    return tables;
}
