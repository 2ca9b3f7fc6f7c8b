/*
 * Runs the count-down of one till, from its number through the counted money to a stored closing
 * and a printed report. m_phase steers it: WaitingForTill takes a number, Counting takes
 * quantities and amounts, Confirming waits for Y or N. Key and focus events of the entry fields
 * arrive through eventFilter() and build up m_count, which is handed to closeTill() on Y. Focus
 * changes fire handlers that look at m_phase, so a change of phase is made before the focus moves
 * or fields are disabled.
 */
#include "till/frmtillcountdown.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/autobackup.h"
#include "core/services.h"
#include "devices/counterdevices.h"
#include "data/dberror.h"
#include "data/hallformat.h"
#include "till/tillclosing.h"
#include "till/reprintpanel.h"
#include "till/tillreport.h"
#include "ui/amounttyping.h"
#include "ui/mnemonics.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/maskedfield.h"
#include "ui/moneytext.h"
#include "ui/panelcolors.h"
#include "ui/reportprinter.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Texts::tr() looks its texts up under the context frmtillcountdown, so the translation files
    // must keep these entries under exactly that name.
    Q_DECLARE_TR_FUNCTIONS(frmtillcountdown)
};

const QString kZeroQuantity = QStringLiteral("0000");
// A function, not a constant like the one above: a constant would be translated during static
// initialisation, before the program has loaded a language.
QString kDatabaseError()
{
    return Texts::tr("Database Error");
}

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A column of captions with the named figure labels beside them; returns the next free row.
struct FigureRow
{
    QString caption;
    QString name;
    QLabel** label;
};

// Adds one caption and one empty figure label per entry, from grid row 0 on, and stores the label
// through the entry's pointer. The result is the number of rows, which buildResults() uses to
// place the deposit box below them.
int addFigureRows(QWidget* frame, QGridLayout* grid, const QList<FigureRow>& rows)
{
    int row = 0;
    for (const FigureRow& r : rows) {
        grid->addWidget(new QLabel(r.caption, frame), row, 0, Qt::AlignRight);
        *r.label = namedLabel(r.name, QString(), frame);
        // Room for a till's largest figure from the start, so the panel keeps its width as
        // the figures grow with every digit typed.
        QLabel* figure = *r.label;
        figure->setMinimumWidth(
            figure->fontMetrics().horizontalAdvance(moneyText(Currency::fromCents(-9999999999))));
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(figure, row++, 1);
    }
    return row;
}

// Index of a tender in the label arrays m_lblFigure, m_lblCounted and m_lblDeposit. A tender
// without such a label has a null pointer there, so code that goes through these arrays tests for
// null.
std::size_t at(PaymentMethod method)
{
    return static_cast<std::size_t>(method);
}

// Builds object names. The "lbl" prefix has an effect: resetToInitialState() blanks the labels
// whose name starts with it.
QString stemmed(const char* prefix, const char* stem, const char* suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(stem) + QLatin1String(suffix);
}

} // namespace

frmTillCountDown::frmTillCountDown(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmTillCountDown"));
    setWindowTitle(tr("Till Count-Down"));
    // The screen itself takes the focus while the results wait for Y or N.
    setFocusPolicy(Qt::StrongFocus);
    buildScreen();
    resetToInitialState();
    // Registered so that leaving this screen activates till management again.
    services.screens.registerScreen(this, {});
}

frmTillCountDown::~frmTillCountDown()
{
    m_services.screens.unregisterScreen(this);
}

// Creates the widgets in an order the later steps rely on: the quantity and amount fields must
// exist before the focus colours, the event filter and the tab order are set up at the end.
void frmTillCountDown::buildScreen()
{
    auto* layout = new QVBoxLayout(this);
    QMenuBar* menuBar = nullptr;
    addFileMenuWithQuit(this, layout, &menuBar, &m_mnuQuit);
    QMenu* utilities = menuBar->addMenu(withMnemonic(tr("Utilities"), u'U'));
    utilities->setObjectName(QStringLiteral("mnuUtilities"));
    m_mnuReprint = utilities->addAction(withMnemonic(tr("Reprint"), u'R'));
    m_mnuReprint->setObjectName(QStringLiteral("mnuReprint"));
    m_mnuReprint->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    connect(m_mnuReprint, &QAction::triggered, this, &frmTillCountDown::openReprint);

    m_txtTillNo = new QLineEdit(this);
    m_txtTillNo->setObjectName(QStringLiteral("txtTillNo"));
    m_txtTillNo->setMaxLength(5);
    auto* tillRow = new QHBoxLayout;
    QLabel* label1 = namedLabel(QStringLiteral("Label1"), tr("Till Number"), this);
    label1->setBuddy(m_txtTillNo);
    tillRow->addWidget(label1);
    tillRow->addWidget(m_txtTillNo);
    tillRow->addStretch();

    auto* amounts = new QGridLayout;
    for (const Tender& t : tenders()) {
        // A field is made for tenders that are counted and have a prompt, which onFieldFocusIn()
        // shows. The cash figure is worked out from the quantities by showCashCount().
        if (!t.counted || !t.countPrompt)
            continue;
        auto* field = new QLineEdit(this);
        field->setObjectName(stemmed("txt", t.controlStem));
        field->setMaxLength(8);
        clearOnBadAmountCharacter(field);
        // The size before the append is both the grid row and the index the new field gets, so the
        // order on the screen is the order previewKey() walks.
        const int row = static_cast<int>(m_amountFields.size());
        QLabel* caption =
            namedLabel(QString::fromLatin1(t.countCaptionName),
                       tr("Total %1 = %2").arg(t.countCaptionText(), hallFormat().currencySymbol),
                       this);
        caption->setBuddy(field);
        amounts->addWidget(caption, row, 0, Qt::AlignRight);
        amounts->addWidget(field, row, 1);
        m_amountFields.append({t.method, field});
    }

    auto* counts = new QHBoxLayout;
    // The two columns split the denominations without gap or overlap: with firstCoin() at 6, say,
    // the bills are 0 to 5 and the coins 6 to the last.
    counts->addWidget(buildCountColumn(tr("Bills"), tr("Quantity"), 0, firstCoin() - 1));
    counts->addWidget(
        buildCountColumn(tr("Coins"), tr("Quantity"), firstCoin(), kDenominationCount - 1));

    auto* entry = new QVBoxLayout;
    entry->addLayout(tillRow);
    entry->addLayout(counts);
    entry->addLayout(amounts);
    entry->addStretch();

    auto* figures = new QVBoxLayout;
    figures->addWidget(buildTillStats());
    figures->addWidget(buildResults());

    auto* columns = new QHBoxLayout;
    columns->addLayout(entry);
    columns->addLayout(figures);

    m_lblWhatToDo = namedLabel(QStringLiteral("lblWhatToDo"), QString(), this);
    m_lblCorrect =
        namedLabel(QStringLiteral("lblCorrect"), tr("Is the information correct? (Y/N)"), this);
    m_picReprint = new ReprintPanel(m_services, this);
    connect(m_picReprint, &ReprintPanel::printRequested, this, &frmTillCountDown::printReport);
    connect(m_picReprint, &ReprintPanel::cancelled, this,
            [this] { m_mnuReprint->setEnabled(true); });

    layout->addLayout(columns);
    layout->addWidget(m_lblWhatToDo);
    layout->addWidget(m_lblCorrect);
    layout->addWidget(m_picReprint);

    QList<QWidget*> fields{m_txtTillNo};
    for (const AmountField& amount : m_amountFields)
        fields << amount.field;
    for (MaskedField* quantity : m_mskQuantity)
        fields << quantity;
    for (QWidget* field : fields) {
        installFocusColors(field);
        // The count is read back while it waits for Y or N, with the fields disabled.
        useReadableDisabledText(field);
        field->installEventFilter(this);
    }
    // Tab follows the Enter order.
    QWidget::setTabOrder(m_txtTillNo, m_mskQuantity[0]);
    for (int i = 1; i < kDenominationCount; ++i)
        QWidget::setTabOrder(m_mskQuantity[i - 1], m_mskQuantity[i]);
    QWidget* previous = m_mskQuantity[kDenominationCount - 1];
    for (const AmountField& amount : m_amountFields) {
        QWidget::setTabOrder(previous, amount.field);
        previous = amount.field;
    }
}

QWidget* frmTillCountDown::buildCountColumn(const QString& title, const QString& quantityLabel,
                                            int first, int last)
{
    const bool bills = first == 0;
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->addWidget(namedLabel(bills ? QStringLiteral("Label4") : QStringLiteral("Label5"),
                               title, column), 0, 0);
    grid->addWidget(namedLabel(bills ? QStringLiteral("Label2") : QStringLiteral("Label17"),
                               quantityLabel, column), 0, 2);
    for (int i = first; i <= last; ++i) {
        // Row 0 holds the headings, so index first goes to row 1. The labels and fields are added
        // under the denomination's own index i, the one m_count.counts uses.
        const int row = i - first + 1;
        QLabel* amount = m_lblAmount.add(i, new QLabel(denominations()[i].fieldLabel, column));
        grid->addWidget(amount, row, 0, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("x"), column), row, 1);
        MaskedField* quantity = m_mskQuantity.add(i, new MaskedField(4, column));
        amount->setBuddy(quantity);
        grid->addWidget(quantity, row, 2);
    }
    // The row after the last denomination takes the spare height: for indexes 0 to 5 the rows are
    // 1 to 6 and row 7 stretches.
    grid->setRowStretch(last - first + 2, 1);
    return column;
}

QWidget* frmTillCountDown::buildTillStats()
{
    auto* frame = new QGroupBox(tr("Till Number"), this);
    frame->setObjectName(QStringLiteral("fraTillStats"));
    QList<FigureRow> rows;
    for (const Tender& t : tenders()) {
        if (t.tillColumn)
            rows.append({tr("Total %1 =").arg(t.countCaptionText()), stemmed("lbl", t.controlStem),
                         &m_lblFigure[at(t.method)]});
    }
    rows.append({tr("Till Total ="), QStringLiteral("lblTillTotal"), &m_lblTillTotal});
    rows.append({tr("Starting Cash ="), QStringLiteral("lblStarting"), &m_lblStarting});
    rows.append({tr("Paid In - Out ="), QStringLiteral("lblPaidInOut"), &m_lblPaidInOut});
    rows.append({tr("Total Sales ="), QStringLiteral("lblTotalSales"), &m_lblTotalSales});
    addFigureRows(frame, new QGridLayout(frame), rows);
    return frame;
}

QWidget* frmTillCountDown::buildResults()
{
    auto* frame = new QGroupBox(tr("Countdown Results"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    QList<FigureRow> results;
    QList<FigureRow> deposits;
    for (const Tender& t : tenders()) {
        if (!t.counted)
            continue;
        results.append({tr("%1 Counted =").arg(t.countCaptionText()),
                        stemmed("lbl", t.controlStem, "Counted"), &m_lblCounted[at(t.method)]});
        // Sits behind the counted check, so a tender must be both counted and deposited to get a
        // deposit label. Its object name is built from caption, not from controlStem.
        if (t.deposited)
            deposits.append({QStringLiteral("%1 =").arg(t.countCaptionText()),
                             stemmed("lbl", t.caption, "Deposit"), &m_lblDeposit[at(t.method)]});
    }
    results.append({tr("Till Counted ="), QStringLiteral("lblTillCounted"), &m_lblTillCounted});
    results.append({tr("Starting Cash ="), QStringLiteral("lblLessStarting"), &m_lblLessStarting});
    results.append(
        {tr("Total Sales Counted ="), QStringLiteral("lblSalesCounted"), &m_lblSalesCounted});
    results.append({tr("Variance ="), QStringLiteral("lblVariance"), &m_lblVariance});
    const int belowResults = addFigureRows(frame, grid, results);

    auto* deposit = new QGroupBox(tr("Deposit"), frame);
    deposit->setObjectName(QStringLiteral("Frame2"));
    deposits.append({tr("Total Deposit ="), QStringLiteral("lblTotalDeposit"), &m_lblTotalDeposit});
    addFigureRows(deposit, new QGridLayout(deposit), deposits);
    grid->addWidget(deposit, belowResults, 0, 1, 2);
    return frame;
}

void frmTillCountDown::resetToInitialState()
{
    // Set before the fields are cleared and disabled: a field that loses the focus meanwhile calls
    // onFieldFocusOut(), which stores nothing outside Counting, so the new m_count stays empty.
    m_phase = Phase::WaitingForTill;
    m_count = TillCount();

    m_txtTillNo->setEnabled(true);
    m_txtTillNo->clear();
    for (MaskedField* quantity : m_mskQuantity)
        quantity->clear();
    for (const AmountField& amount : m_amountFields)
        amount.field->clear();
    // The hall's money may have changed in the settings since the screen was built.
    for (int i = 0; i < kDenominationCount; ++i)
        m_lblAmount[i]->setText(denominations()[static_cast<size_t>(i)].fieldLabel);
    setEntryFieldsEnabled(false);
    // Blanks by name and at any depth, so a new figure label named "lbl..." is covered without a
    // change here. The denomination captions keep their text, and so does lblCorrect, which is
    // hidden instead.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QStringLiteral("lbl"))
            && !m_lblAmount.indexOf(label) && label != m_lblCorrect)
            label->clear();
    }
    m_lblCorrect->hide();
    m_picReprint->hide();
    m_mnuReprint->setEnabled(true);
    m_txtTillNo->setFocus();
}

void frmTillCountDown::showScreen()
{
    // A count in progress survives a second call: the reset runs only when the screen was hidden,
    // and a visible one just comes to the front.
    if (!isVisible())
        resetToInitialState();
    show();
    raise();
    activateWindow();
}

void frmTillCountDown::closeEvent(QCloseEvent* event)
{
    // Nothing is stored on the way out, whatever state the count is in. The focus goes back
    // to the owner, which refreshes its figures on activation.
    event->accept();
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

// Sees the events of the entry fields before they do. True for a key means that previewKey() used
// it and the field does not get it; focus events return false, so the field handles them as well.
bool frmTillCountDown::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return previewKey(field, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        onFieldFocusIn(field, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        onFieldFocusOut(field);
        break;
    default:
        break;
    }
    return false;
}

// Takes keys while the screen itself has the focus, as in Confirming, and keys that a field passed
// up unused. Outside Confirming previewKey() finds no field for this target and returns false.
void frmTillCountDown::keyPressEvent(QKeyEvent* event)
{
    if (!previewKey(this, event))
        QWidget::keyPressEvent(event);
}

// True means the key is used up. The phase is tested before the target, so while Confirming only Y
// and N act here, whichever widget the key was sent to.
bool frmTillCountDown::previewKey(QWidget* target, QKeyEvent* key)
{
    const int k = key->key();
    if (m_phase == Phase::Confirming) {
        if (k == Qt::Key_Y) {
            confirmCount();
            return true;
        }
        if (k == Qt::Key_N) {
            reviseCount();
            return true;
        }
        return false;
    }
    const bool forward = isEnterOrDownKey(k);
    if (target == m_txtTillNo) {
        if (isEnterKey(k)) {
            checkTill();
            return true;
        }
        return false;
    }
    if (m_phase != Phase::Counting)
        return false;
    if (const auto index = m_mskQuantity.indexOf(target)) {
        if (forward) {
            // Enter or Down walks the quantities, then the amounts, and leads from the last field
            // to showResults(). Without amount fields the last quantity leads there.
            if (*index + 1 < kDenominationCount)
                focusQuantity(*index + 1);
            else if (!m_amountFields.isEmpty())
                m_amountFields.first().field->setFocus();
            else
                showResults();
        } else if (k == Qt::Key_Up) {
            // Up in the first quantity is used up without moving, because the till number is
            // disabled during the count.
            if (*index > 0)
                focusQuantity(*index - 1);
        } else if (k == Qt::Key_Escape) {
            stopCountDown();
        } else {
            return false;
        }
        return true;
    }
    if (const int i = amountFieldIndex(target); i >= 0) {
        if (forward) {
            if (i + 1 < m_amountFields.size()) {
                takeAmount(m_amountFields[i]);
                m_amountFields[i + 1].field->setFocus();
            } else {
                showResults();
            }
        } else if (k == Qt::Key_Up) {
            if (i == 0)
                focusQuantity(kDenominationCount - 1);
            else
                m_amountFields[i - 1].field->setFocus();
        } else if (k == Qt::Key_Escape) {
            stopCountDown();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

void frmTillCountDown::onFieldFocusIn(QWidget* field, Qt::FocusReason reason)
{
    if (field == m_txtTillNo) {
        m_lblWhatToDo->setText(tr("Enter the till number to countdown."));
    } else if (const auto index = m_mskQuantity.indexOf(field)) {
        m_lblWhatToDo->setText(tr("Enter the number of ") + m_lblAmount[*index]->text()
                               + tr(" in the cash drawer."));
        // A click or Tab places the cursor after this; select once that is done. Enter and
        // the arrows select in focusQuantity().
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
            || reason == Qt::BacktabFocusReason) {
            MaskedField* quantity = m_mskQuantity[*index];
            // The 0 ms timer runs once the current event is done. It is tied to the field, so it
            // lapses if the field is destroyed, and the focus is tested again because it may have
            // moved on by then.
            QTimer::singleShot(0, quantity, [quantity] {
                if (quantity->hasFocus())
                    quantity->selectAll();
            });
        }
    } else if (const int i = amountFieldIndex(field); i >= 0) {
        m_lblWhatToDo->setText(tender(m_amountFields[i].method).countPromptText());
    }
}

void frmTillCountDown::onFieldFocusOut(QWidget* field)
{
    m_lblWhatToDo->clear();
    // The prompt is cleared in all phases, but a value is taken only while Counting: clearing or
    // disabling fields in another phase must not alter m_count.
    if (m_phase != Phase::Counting)
        return;
    if (const auto index = m_mskQuantity.indexOf(field)) {
        MaskedField* quantity = m_mskQuantity[*index];
        // The text is brought to its final form first and the number is then read back from the
        // field, so the quantity shown and the one counted agree.
        const QString left = quantityTextOnLeave(quantity->maskText());
        if (left != quantity->maskText())
            quantity->setText(left);
        m_count.counts[*index] = quantityFromMaskText(quantity->maskText());
        showCashCount();
    } else if (const int i = amountFieldIndex(field); i >= 0) {
        takeAmount(m_amountFields[i]);
    }
}

int frmTillCountDown::amountFieldIndex(const QObject* field) const
{
    for (int i = 0; i < m_amountFields.size(); ++i) {
        if (m_amountFields[i].field == field)
            return i;
    }
    return -1;
}

// Puts the field's amount into m_count and into its result label, so the two stay equal. Reading
// the same field twice does no harm: the value is replaced, not added.
void frmTillCountDown::takeAmount(const AmountField& amount)
{
    m_count.counted[amount.method] = countedAmount(amount.field->text());
    m_lblCounted[at(amount.method)]->setText(moneyText(m_count.counted[amount.method]));
}

void frmTillCountDown::focusQuantity(int index)
{
    MaskedField* quantity = m_mskQuantity[index];
    quantity->setFocus();
    quantity->selectAll();
}

void frmTillCountDown::checkTill()
{
    const QString typed = m_txtTillNo->text();
    TillCheck check;
    try {
        // On an error the screen stays in WaitingForTill with the number as typed, so Enter tries
        // again.
        check = checkTillToCount(m_services.db, typed);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    switch (check.outcome) {
    case TillCheck::Outcome::QuoteInText:
        m_txtTillNo->setSelection(check.quotePosition, 1);
        break;
    case TillCheck::Outcome::NotOnFile:
    case TillCheck::Outcome::InUse:
        m_services.dialogs.inform(this, check.message, tr("Till Error"));
        m_txtTillNo->setFocus();
        m_txtTillNo->selectAll();
        break;
    case TillCheck::Outcome::Accepted:
        m_mnuReprint->setEnabled(false);
        beginCount(*check.till);
        break;
    }
}

void frmTillCountDown::beginCount(const TillRow& till)
{
    m_picReprint->hide();
    // Must come before showTillFigures(), which puts the till's row and starting cash into
    // m_count.
    m_count = TillCount();
    m_count.tillNumber = m_txtTillNo->text();
    for (const AmountField& amount : m_amountFields)
        m_lblCounted[at(amount.method)]->setText(moneyText(Currency()));
    m_phase = Phase::Counting;
    for (MaskedField* quantity : m_mskQuantity)
        quantity->setText(kZeroQuantity);
    // A disabled field cannot take the focus, so the fields are enabled before focusQuantity(0),
    // and the focus has left the till number before that is disabled.
    setEntryFieldsEnabled(true);

    showTillFigures(till);
    showCashCount();

    focusQuantity(0);
    m_txtTillNo->setEnabled(false);
    // The cash is counted out of the drawer: it opens as the count begins.
    if (m_services.counter)
        m_services.counter->openCashDrawer();
}

void frmTillCountDown::showTillFigures(const TillRow& till)
{
    // Remembers the row the operator sees: closeTill() compares the till with it, and
    // showResults() takes the system total from it.
    m_count.shown = till;
    m_count.startingCash = till.startingCash;
    const SystemFigures f = systemFigures(till);
    for (const Tender& t : tenders()) {
        if (QLabel* figure = m_lblFigure[at(t.method)])
            figure->setText(moneyText(f.byTender[t.method]));
    }
    m_lblTillTotal->setText(moneyText(f.tillTotal));
    m_lblStarting->setText(moneyText(f.startingCash));
    // Net of both: 50.00 paid in and 20.00 paid out shows 30.00, and more out than in shows a
    // negative figure.
    m_lblPaidInOut->setText(moneyText(f.paidIn - f.paidOut));
    m_lblTotalSales->setText(moneyText(f.totalSales));
}

void frmTillCountDown::setEntryFieldsEnabled(bool enabled)
{
    for (MaskedField* quantity : m_mskQuantity)
        quantity->setEnabled(enabled);
    for (const AmountField& amount : m_amountFields)
        amount.field->setEnabled(enabled);
}

void frmTillCountDown::showCashCount()
{
    // Worked out from all quantities rather than by adding the one that changed, so a corrected
    // quantity is not counted twice.
    m_count.counted[PaymentMethod::Cash] = cashCount(m_count.counts);
    m_lblCounted[at(PaymentMethod::Cash)]->setText(
        moneyText(m_count.counted[PaymentMethod::Cash]));
}

void frmTillCountDown::setResultLabels(const QString& text)
{
    for (QLabel* label : {m_lblTillCounted, m_lblLessStarting, m_lblSalesCounted, m_lblVariance,
                          m_lblTotalDeposit})
        label->setText(text);
    for (QLabel* label : m_lblDeposit) {
        if (label)
            label->setText(text);
    }
}

void frmTillCountDown::showResults()
{
    // Reads all amount fields again, because the last one may still have the focus and its
    // focus-out comes after the phase change, when onFieldFocusOut() no longer stores.
    for (const AmountField& amount : m_amountFields)
        takeAmount(amount);
    m_phase = Phase::Confirming;
    // The screen takes the focus before the fields are disabled, so that Y and N reach
    // keyPressEvent().
    setFocus();
    setEntryFieldsEnabled(false);

    const CountResults r = countResults(m_count, m_count.shown->systemTotal());
    m_lblTillCounted->setText(moneyText(r.tillCounted));
    m_lblLessStarting->setText(m_lblStarting->text());
    m_lblSalesCounted->setText(moneyText(r.salesCounted));
    m_lblVariance->setText(moneyText(r.variance));
    for (const Tender& t : tenders()) {
        if (QLabel* deposit = m_lblDeposit[at(t.method)])
            deposit->setText(moneyText(r.deposits[t.method]));
    }
    m_lblTotalDeposit->setText(moneyText(r.totalDeposit));
    m_lblCorrect->show();
}

// N goes back to Counting with the quantities and amounts as entered; the results worked out from
// them return to zero until showResults() runs again.
void frmTillCountDown::reviseCount()
{
    m_lblCorrect->hide();
    setResultLabels(moneyText(Currency()));
    m_phase = Phase::Counting;
    setEntryFieldsEnabled(true);
    focusQuantity(0);
}

void frmTillCountDown::stopCountDown()
{
    if (!m_services.dialogs.askYesNo(this,
                                     tr("You will lose all information.\nDo you wish to continue?"),
                                     tr("Stop Countdown")))
        return;
    // From here the count is dropped. The phase changes first, so the focus moving to the till
    // number cannot store the field just left.
    m_phase = Phase::WaitingForTill;
    m_txtTillNo->setEnabled(true);
    m_txtTillNo->clear();
    m_txtTillNo->setFocus();
    m_count.counted = TenderAmounts();
    m_count.counts.fill(0);
    const QString zero = moneyText(Currency());
    for (QLabel* counted : m_lblCounted) {
        if (counted)
            counted->setText(zero);
    }
    for (MaskedField* quantity : m_mskQuantity) {
        quantity->setText(kZeroQuantity);
        setFieldBackground(quantity, kWhite);
    }
    setResultLabels(zero);
    for (const AmountField& amount : m_amountFields)
        amount.field->clear();
    setEntryFieldsEnabled(false);
    m_mnuReprint->setEnabled(true);
}

void frmTillCountDown::confirmCount()
{
    TillClosing closed;
    try {
        // Stores the record and zeroes the till in one transaction, or reports why it did not; the
        // outcomes below decide whether the screen goes on or waits.
        closed = closeTill(m_services.db, m_services.clock, m_count);
    } catch (const DbError& e) {
        // Nothing was stored; the results stay up for another Y or N.
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        // m_phase is still Confirming, so Y runs the whole attempt again and N returns to the
        // fields.
        return;
    }
    switch (closed.outcome) {
    case TillClosing::Outcome::Closed:
        break;
    case TillClosing::Outcome::InUse:
        // Assigned to a workstation, or taken by a sale, since the count began: nothing is
        // stored while it is, and the results wait for Y or N.
        m_services.dialogs.inform(this, closed.message, tr("Till Error"));
        return;
    case TillClosing::Outcome::TotalsChanged:
        // TotalsChanged without a row means that the till is gone, so there are no new figures to
        // show.
        if (!closed.till) {
            m_services.dialogs.critical(
                this, tr("Till \"%1\" is no longer on file.").arg(m_count.tillNumber),
                kDatabaseError());
            return;
        }
        // Sales went into the till since its figures were read: the figures and the results
        // are worked out again from the till as it stands, and the operator answers again.
        showTillFigures(*closed.till);
        // showTillFigures() has put the new row into m_count.shown, so the next Y is compared with
        // that one. With 100.00 counted against a total of 100.00, a sale of 5.00 meanwhile makes
        // the total 105.00, and the variance goes from 0.00 to -5.00.
        showResults();
        m_services.dialogs.inform(
            this,
            Texts::tr("The totals of till \"%1\" changed while it was counted.\n"
                      "Its figures and the results now show the till as it stands; "
                      "check them and answer Y or N again.")
                .arg(m_count.tillNumber),
            tr("Till Error"));
        return;
    }
    // The count is the moment the day's money is settled: keep a copy that holds it.
    takeAutomaticBackup(m_services, this);
    // Comes last because it closes the screen. The record number picks the closing just stored.
    printReport(closed.recordNumber);
}

void frmTillCountDown::openReprint()
{
    // Disabled while the panel is open, so it is not opened twice. If open() returns false the
    // item comes back at once, otherwise when the panel is cancelled or the screen is reset.
    m_mnuReprint->setEnabled(false);
    if (!m_picReprint->open())
        m_mnuReprint->setEnabled(true);
}

void frmTillCountDown::printReport(std::optional<qint32> recordNumber)
{
    const TillReportOutput result = outputTillReport(m_services, recordNumber);
    if (result.output.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(this, savedAsPdfMessage(DocumentKind::TillReport,
                                                          result.output.pdfPath));
    if (result.outcome == ReportOutcome::Failed) {
        m_services.dialogs.inform(this,
                                  Texts::tr("An error has occurred trying to print the report.\n"
                                            "Please check your printer connection."));
        m_mnuReprint->setEnabled(true);
    }
    // Closes after a failed printing too: the closing is stored by then and can be printed again
    // through Reprint. The phase is left as it is, since showScreen() resets a hidden screen.
    close();
}
