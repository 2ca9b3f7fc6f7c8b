/*
 * Shows one day's transactions in a list and acts on the selected one: its lines, a copy of its
 * receipt, its refund or its void. Opening, paging, a typed day and a finished refund or void all
 * go through showDay, which sets m_day, refills the list and selects its first row. The other
 * actions take the transaction number from the current row through selectedSale. Key presses go to
 * m_listKeys first, from eventFilter for the day field and both lists and from keyPressEvent for
 * the window, and the screen's own keys come after it. Refunds and voids are handed to openRefund
 * and voidSale.
 */
#include "journal/frmsalesjournal.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/hallformat.h"
#include "core/businessday.h"
#include "core/documentoutput.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "journal/frmrefund.h"
#include "journal/salesjournal.h"
#include "sale/receipt.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/moneytext.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Texts fetched through this struct are looked up under the context frmsalesjournal, apart
    // from those the class's own tr() finds under frmSalesJournal, so a text moved from one to the
    // other needs its translation moved too.
    Q_DECLARE_TR_FUNCTIONS(frmsalesjournal)
};

// A function rather than a constant, so the text is translated when a box is shown and not at
// program start.
QString kDatabaseError()
{
    return Texts::tr("Database Error");
}

// Columns as wide as their widest expected text: sizing them to the rows would measure every
// row of a busy day each time the list fills.
QTreeWidget* table(const QString& name, const QStringList& headers,
                   const QStringList& widestTexts, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels(headers);
    // The last column takes the width that remains, so widestTexts may leave it out, as the sales
    // list does for its tenders. It must not have more entries than headers, which is indexed
    // alongside it.
    list->header()->setStretchLastSection(true);
    const QFontMetrics metrics(list->font());
    for (int c = 0; c < widestTexts.size(); ++c)
        list->setColumnWidth(c, std::max(metrics.horizontalAdvance(widestTexts[c]),
                                         metrics.horizontalAdvance(headers[c]))
                                    + 16);
    return list;
}

QString journalTimeText(const QTime& time)
{
    return timeTextWithSeconds(time);
}

} // namespace

frmSalesJournal::frmSalesJournal(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmSalesJournal"));
    // Closing deletes the screen, so code that may run later must not keep a bare pointer to it;
    // see the QPointer in eventFilter.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Sales Journal"));
    resize(640, 560);

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    auto* dayRow = new QHBoxLayout;
    auto* dayLabel = new QLabel(tr("&Day"), this);
    m_txtDay = new QLineEdit(this);
    m_txtDay->setObjectName(QStringLiteral("txtDay"));
    m_txtDay->setMaxLength(10);
    m_txtDay->setMaximumWidth(120);
    installFocusColors(m_txtDay);
    selectAllOnFocus(m_txtDay);
    dayLabel->setBuddy(m_txtDay);
    m_lblDaySummary = new QLabel(this);
    m_lblDaySummary->setObjectName(QStringLiteral("lblDaySummary"));
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(m_txtDay);
    dayRow->addWidget(m_lblDaySummary, 1);
    layout->addLayout(dayRow);

    m_lstSales = table(
        QStringLiteral("lstSales"), {tr("Time"), tr("Transaction"), tr("Total"), tr("Tenders")},
        {QStringLiteral("00:00:00 PM"), QStringLiteral("0000000000"), QStringLiteral("$00,000.00")},
        this);
    layout->addWidget(m_lstSales, 3);
    m_lstLines = table(QStringLiteral("lstLines"), {tr("Item"), tr("Quantity"), tr("Price")},
                       {QStringLiteral("Table 00 Player 0 Table Time  "), QStringLiteral("00000"),
                        QStringLiteral("$00,000.00")},
                       this);
    layout->addWidget(m_lstLines, 2);
    m_lblHelp = new QLabel(Texts::tr("Enter = Show the sale's lines    P = Print a copy of "
                                     "its receipt    R = Refund    V = Void    "
                                     "PgUp/PgDn = Day before/after    Esc = Close"),
                           this);
    m_lblHelp->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(m_lblHelp);

    m_txtDay->installEventFilter(this);
    m_lstSales->installEventFilter(this);
    m_lstLines->installEventFilter(this);
    // Built after the widgets it is given, and needed before the first key press: eventFilter and
    // keyPressEvent use m_listKeys without testing it. The day callback gets a number of days to
    // step from m_day.
    m_listKeys.emplace(this, m_lstSales, m_txtDay,
                       [this](int days) { showDay(m_day.addDays(days)); }, [this] { reprint(); });
    // eventFilter takes Enter before the list sees it, so this connection serves activation by
    // mouse.
    connect(m_lstSales, &QTreeWidget::itemActivated, this, &frmSalesJournal::showLines);
}

// The day moves before the read, so after a database error both lists are empty and paging goes on
// from the new day.
void frmSalesJournal::showDay(const QDate& day)
{
    m_day = day;
    m_txtDay->setText(dateText(day));
    m_lstSales->clear();
    m_lstLines->clear();
    QList<JournalEntry> entries;
    try {
        entries = journalForDay(m_services.db, day);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    // Refunds are added in with the sales, so the total is net of them: entries of 50.00, 30.00
    // and -10.00 count as 2 sales and 1 refund, with 70.00 for the day.
    Currency dayTotal;
    int refunds = 0;
    // The rows are made without a parent and handed over together, which spares the list an update
    // for each. The list then owns them, and the pointers kept here still serve to select the
    // first.
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (const JournalEntry& e : entries) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, journalTimeText(e.time));
        item->setText(1, QString::number(e.transactionID));
        item->setText(2, moneyText(e.total));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(3, e.refundOf != 0 ? refundMark(e.refundOf, e.isVoid) + QStringLiteral(": ")
                                                + tendersText(e)
                                          : tendersText(e));
        // The number is kept as data beside its text, and selectedSale reads it from here.
        item->setData(1, Qt::UserRole, e.transactionID);
        items.append(item);
        dayTotal += e.total;
        refunds += e.refundOf != 0 ? 1 : 0;
    }
    m_lstSales->addTopLevelItems(items);
    // Voids carry refundOf as well, so they count among the refunds.
    const qsizetype sales = entries.size() - refunds;
    QString summary = QStringLiteral("%1 %2")
                          .arg(sales)
                          .arg(sales == 1 ? QStringLiteral("sale") : QStringLiteral("sales"));
    if (refunds > 0)
        summary += QStringLiteral(", %1 %2")
                       .arg(refunds)
                       .arg(refunds == 1 ? QStringLiteral("refund") : QStringLiteral("refunds"));
    m_lblDaySummary->setText(entries.isEmpty() ? tr("No sales on this day")
                                               : summary + QStringLiteral(", ")
                                                     + moneyText(dayTotal));
    // With a current row from the start, P, R and V have a sale to work on without an arrow key
    // first.
    if (!items.isEmpty())
        m_lstSales->setCurrentItem(items.first());
}

// Gives 0 when no row is current; the callers take that as nothing to do.
qint64 frmSalesJournal::selectedSale() const
{
    const QTreeWidgetItem* item = m_lstSales->currentItem();
    return item ? item->data(1, Qt::UserRole).toLongLong() : 0;
}

void frmSalesJournal::dayTyped()
{
    // A day that cannot be read leaves the listed day and its rows as they were and puts the
    // cursor back on the text.
    const std::optional<QDate> day = readTypedDate(m_txtDay->text());
    if (!day) {
        m_services.dialogs.warn(this, tr("Please enter the day as %1.").arg(dateOrderWords(hallFormat().dateFormat)),
                                tr("Data Error"));
        m_txtDay->setFocus();
        m_txtDay->selectAll();
        return;
    }
    showDay(*day);
    m_lstSales->setFocus();
}

void frmSalesJournal::showLines()
{
    // Cleared before anything can return, so no selection, a failed read or a sale not found
    // leaves an empty list and not the lines of another sale.
    m_lstLines->clear();
    const qint64 id = selectedSale();
    if (id == 0)
        return;
    std::optional<PostedSaleRecord> sale;
    try {
        sale = loadPostedSale(m_services.db, id);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (!sale)
        return;
    for (const PostedSaleRecord::Line& line : sale->lines) {
        auto* item = new QTreeWidgetItem(m_lstLines);
        item->setText(0, line.description);
        // Up to ten significant digits without trailing zeros: 2 shows as 2, and 0.5 as 0.5.
        item->setText(1, QString::number(line.quantity, 'g', 10));
        item->setText(2, moneyText(line.linePrice));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The discount of the sale gets a row of its own below the lines, with its sign turned and no
    // quantity.
    if (!sale->discountName.isEmpty()) {
        auto* item = new QTreeWidgetItem(m_lstLines);
        item->setText(0, sale->discountReason.isEmpty()
                             ? tr("Discount: %1").arg(sale->discountName)
                             : tr("Discount: %1 (%2)").arg(sale->discountName,
                                                           sale->discountReason));
        item->setText(2, moneyText(-sale->discount));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmSalesJournal::reprint()
{
    const qint64 id = selectedSale();
    if (id == 0)
        return;
    const DocumentOutput out = printReceipt(m_services, id, true);
    // Only a receipt saved as a PDF or a failure brings up a box; any other outcome passes
    // silently.
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(this, savedAsPdfMessage(DocumentKind::Receipt, out.pdfPath));
    else if (out.outcome == DocumentOutput::Outcome::Failed)
        m_services.dialogs.warn(this, tr("The receipt could not be printed:\n") + out.error,
                                tr("Receipt"));
}

bool frmSalesJournal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The shared list keys go first, so a key that m_listKeys takes never reaches the cases below.
    if (m_listKeys->controlKey(watched, *key))
        return true;
    const bool enter = isEnterKey(key->key());
    if (watched == m_txtDay) {
        if (enter) {
            dayTyped();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            m_lstSales->setFocus();
            return true;
        }
    } else if (watched == m_lstSales && enter) {
        showLines();
        return true;
    } else if (watched == m_lstSales && isPlainKey(key->modifiers())
               && (key->key() == Qt::Key_R || key->key() == Qt::Key_V)) {
        // R and V are swallowed even with no sale selected; otherwise the list would use the
        // letter for its own search by typing.
        if (const qint64 id = selectedSale(); id != 0) {
            if (key->key() == Qt::Key_R) {
                // The refund is finished later, on its own screen, and the journal may be closed
                // and deleted by then; the QPointer is null in that case. The day is asked for at
                // that moment, so the list refreshes on the day then shown. voidSale is done when
                // it returns, so its refresh follows directly.
                openRefund(m_services, this, id, [journal = QPointer<frmSalesJournal>(this)] {
                    if (journal)
                        journal->showDay(journal->day());
                });
            } else if (voidSale(m_services, this, id)) {
                showDay(m_day);
            }
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSalesJournal::keyPressEvent(QKeyEvent* event)
{
    if (!m_listKeys->screenKey(*event))
        QWidget::keyPressEvent(event);
}

void openSalesJournal(Services& services, QWidget* owner)
{
    auto* screen = new frmSalesJournal(services, owner);
    // Filled before it is brought up, so the screen comes up with its rows and a current sale.
    screen->showDay(businessToday(services.db, services.clock));
    // Found by the object name set in the constructor; the two must stay the same.
    bringUpAtList(services.screens, screen,
                  screen->findChild<QTreeWidget*>(QStringLiteral("lstSales")));
}
