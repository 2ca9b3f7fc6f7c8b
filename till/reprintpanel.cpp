/*
 * Builds the panel's widgets and turns their clicks into a refill of the list or a signal. Both
 * open() and the button for all records load through fill(), which hands the model a pager and a
 * line formatter. Nothing is printed here: the typed number leaves by printRequested, and the
 * receiver acts on it.
 */
#include "till/reprintpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/services.h"
#include "data/dberror.h"
#include "ui/dialogs.h"
#include "ui/maskedfield.h"
#include "ui/pagedlistview.h"

ReprintPanel::ReprintPanel(Services& services, QWidget* parent)
    : QFrame(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("picReprint"));
    setFrameShape(QFrame::StyledPanel);

    m_lstClosedTill = new PagedListView(this);
    m_lstClosedTill->setObjectName(QStringLiteral("lstClosedTill"));
    auto* label25 = new QLabel(tr("Enter RN of report to reprint:"), this);
    label25->setObjectName(QStringLiteral("Label25"));
    m_mskToPrint = new MaskedField(10, this);
    m_mskToPrint->setObjectName(QStringLiteral("mskToPrint"));
    label25->setBuddy(m_mskToPrint);
    m_cmdPrint = new QPushButton(tr("&Print it !"), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdGetAll = new QPushButton(tr("&Get All Records"), this);
    m_cmdGetAll->setObjectName(QStringLiteral("cmdGetAll"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lstClosedTill, 0, 0, 1, 4);
    layout->addWidget(label25, 1, 0);
    layout->addWidget(m_mskToPrint, 1, 1);
    layout->addWidget(m_cmdPrint, 1, 2);
    layout->addWidget(m_cmdGetAll, 2, 1);
    layout->addWidget(m_cmdCancel, 2, 2);

    // The field is read at the click. An empty field still emits, with no number, so the receiver
    // has to handle that case.
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] {
        emit printRequested(reprintNumberFromMaskText(m_mskToPrint->maskText()));
    });
    // The result can be dropped because fill() has already shown the error; the panel stays open
    // either way.
    connect(m_cmdGetAll, &QPushButton::clicked, this, [this] { fill(ReprintRange::All); });
    // Hidden before the signal, so a directly connected receiver already finds the panel gone.
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        hide();
        emit cancelled();
    });
}

bool ReprintPanel::open()
{
    if (!fill(ReprintRange::Recent))
        return false;
    show();
    m_mskToPrint->setFocus();
    m_mskToPrint->selectAll();
    return true;
}

bool ReprintPanel::fill(ReprintRange range)
{
    PagedListModel& model = m_lstClosedTill->pagedModel();
    // Cleared before the read, so a failure leaves an empty list and not the rows of the previous
    // range.
    model.clear();
    try {
        model.setSource(reprintListPager(m_services.db, m_services.clock, range),
                        reprintListLine);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return false;
    }
    return true;
}
