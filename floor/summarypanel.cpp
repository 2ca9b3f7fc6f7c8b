#include "floor/summarypanel.h"

#include <QLabel>
#include <QListWidget>

#include "accounts/packagehours.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "floor/floorshell.h"
#include "floor/summary.h"
#include "tabletime/accrual.h"
#include "ui/dialogs.h"
#include "ui/fixedfont.h"
#include "ui/tickgate.h"
#include "ui/twips.h"

SummaryPanel::SummaryPanel(Services& services, FloorShell& shell, QWidget* parent)
    : QWidget(parent), m_services(services), m_shell(shell)
{
    setObjectName(QStringLiteral("picSummary"));
    m_title = new QLabel(tr("Table Summary"), this);
    m_title->setObjectName(QStringLiteral("lblSummary"));
    m_title->setAlignment(Qt::AlignHCenter);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstSummary"));
    m_list->setFont(fixedPitchFont(10));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
}

void SummaryPanel::buildSummary()
{
    // A timer tick that comes while an alarm box holds the rebuild waits for it to end.
    TickGate::BusyScope busy(&m_services.ticks);
    QList<SummaryRow> rows;
    try {
        // The accrual goes on while the file's check at start-up runs; once the check has
        // found damage nothing writes, and the list shows the time as stored.
        if (m_services.db.checkProblem().isEmpty()) {
            accrueTableTime(m_services.db, m_services.clock);
            // Package hours expire at midnight: the first rebuild of each day (and of the
            // program's run) writes off what expired, so the day's figures show it.
            const QDateTime now = m_services.clock.now();
            if (m_expiriesWrittenOff != now.date()) {
                writeOffExpiredPackages(m_services.db, now);
                m_expiriesWrittenOff = now.date();
            }
        }
        rows = summaryRows(m_services.db, m_services.clock.now());
    } catch (const DbError& e) {
        m_list->clear();
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    m_list->clear();
    const int rebuild = ++m_rebuilds;
    emit rebuilt(rows);
    for (const SummaryRow& row : rows) {
        auto* item = new QListWidgetItem(shownSummaryLine(row), m_list);
        item->setData(Qt::UserRole, row.line);
        if (row.busy)
            m_shell.checkAlarm(row.tableNo, row.total);
        // An alarm box runs events: a rebuild started meanwhile (after a sale was posted)
        // has listed every table afresh, and this one's remaining lines are stale.
        if (m_rebuilds != rebuild)
            return;
    }
}

QStringList SummaryPanel::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->data(Qt::UserRole).toString();
    return out;
}

QStringList SummaryPanel::shownLines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

void SummaryPanel::arrange()
{
    m_title->setGeometry(0, twipsToPixels(5), width(), m_title->sizeHint().height());
    m_list->setGeometry(twipsToPixels(10), twipsToPixels(275), width() - twipsToPixels(100),
                        height() - twipsToPixels(285));
}
