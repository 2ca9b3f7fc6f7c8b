/*
 * Builds a framed panel once, hidden, and refills it from a list of charge steps each time
 * showSteps is called. It handles no key press itself, despite the hint it shows.
 */
#include "floor/playerhistorybox.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/fixedfont.h"
#include "ui/moneytext.h"

PlayerHistoryBox::PlayerHistoryBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picPlayerHistory"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblPlayerHistory"));
    m_title->setAlignment(Qt::AlignCenter);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPlayerHistory"));
    // The list takes no focus, so clicking it does not draw key presses away from the widget that
    // has them.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Equal character widths let the columns of the step lines stand under each other.
    m_list->setFont(fixedPitchFont(m_list->font().pointSize()));
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("lblHistoryTotal"));
    m_total->setAlignment(Qt::AlignRight);
    auto* hint = new QLabel(tr("Press any key to close"), this);
    layout->addWidget(m_title);
    layout->addWidget(m_list);
    layout->addWidget(m_total);
    layout->addWidget(hint);
    hide();
}

void PlayerHistoryBox::showSteps(int tableNo, int playerNo, const QList<ChargeStep>& steps)
{
    m_title->setText(tr("Table %1, Player %2: Table-Time History").arg(tableNo).arg(playerNo));
    // The box is reused, so the previous player's lines go first.
    m_list->clear();
    for (const ChargeStep& step : steps)
        m_list->addItem(chargeStepLine(step));
    if (steps.isEmpty())
        m_list->addItem(tr("No table time yet."));
    m_total->setText(tr("Total ") + moneyText(sumOfSteps(steps)));
    show();
    // Puts the box above sibling widgets that would otherwise cover it.
    raise();
}
