/*
 * Creates a title and a list as children of the panel, which deletes them; arrange places both
 * from the panel's current size, so it must run again after a resize.
 */
#include "timekeeping/summarypanel.h"

#include <QLabel>
#include <QListWidget>

#include "ui/twips.h"

SummaryPanel::SummaryPanel(Services& services, FloorShell& shell, QWidget* parent)
    : QWidget(parent), m_services(services), m_shell(shell)
{
    setObjectName(QStringLiteral("picSummary"));
    m_title = new QLabel(QStringLiteral("Table Summary"), this);
    m_title->setObjectName(QStringLiteral("lblSummary"));
    m_title->setAlignment(Qt::AlignHCenter);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstSummary"));
}

void SummaryPanel::buildSummary() {}

void SummaryPanel::arrange()
{
    m_title->setGeometry(0, twipsToPixels(5), width(), m_title->sizeHint().height());
    // Starting at 275 and 285 shorter than the panel, the list leaves about 10 twips below.
    m_list->setGeometry(twipsToPixels(10), twipsToPixels(275), width() - twipsToPixels(100),
                        height() - twipsToPixels(285));
}
