/*
 * Edits the discounts as a list in memory and stores that list as a whole. load fills m_loaded and
 * m_list; choosing a row copies a discount into the fields, while putDiscount and removeDiscount
 * change m_list alone and redraw it. save writes m_list to the database, and closeEvent compares
 * it with m_loaded to find unsaved changes. The constructor reads nothing, so load has to follow
 * it, as openDiscounts does.
 */
#include "settings/frmdiscounts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/moneytext.h"
#include "ui/screentracker.h"

namespace {

// The values are the row numbers of the kind box, so they must keep the order in which the
// constructor adds its entries.
enum Kind { Percent = 0, Amount = 1, Comp = 2 };

// A typed amount with at most one decimal separator and nothing else, or nothing.
std::optional<Currency> typedAmount(const QLineEdit* f)
{
    const QString text = f->text().trimmed();
    // Empty text gives nothing rather than zero, so callers can tell a blank field from a typed 0.
    if (text.isEmpty() || firstDisallowedAmountCharacter(text))
        return std::nullopt;
    return leadingAmount(text);
}

} // namespace

frmDiscounts::frmDiscounts(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmDiscounts"));
    // The screen deletes itself once a close is accepted, which is why openDiscounts never deletes
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Discounts"));
    auto* layout = new QVBoxLayout(this);
    m_lstDiscounts = new QTreeWidget(this);
    m_lstDiscounts->setObjectName(QStringLiteral("lstDiscounts"));
    m_lstDiscounts->setRootIsDecorated(false);
    m_lstDiscounts->setHeaderLabels({tr("Name"), tr("Takes off"), tr("Login above")});
    m_lstDiscounts->setColumnWidth(0, 160);
    m_lstDiscounts->setColumnWidth(1, 260);
    connect(m_lstDiscounts, &QTreeWidget::currentItemChanged, this, &frmDiscounts::discountChosen);
    layout->addWidget(m_lstDiscounts, 1);

    auto* form = new QFormLayout;
    auto row = [&](QWidget* f, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(f);
        form->addRow(label, f);
    };
    m_txtName = namedField(QStringLiteral("txtDiscountName"), this);
    m_txtName->setMaxLength(30);
    row(m_txtName, tr("&Name"));
    m_cboKind = new QComboBox(this);
    m_cboKind->setObjectName(QStringLiteral("cboDiscountKind"));
    m_cboKind->addItems({tr("Percent"), tr("Amount"), tr("Comp (all of it, with a reason)")});
    row(m_cboKind, tr("&Kind"));
    m_txtValue = namedField(QStringLiteral("txtDiscountValue"), this);
    row(m_txtValue, tr("&Percent or amount (an amount of 0 is typed at the sale)"));
    m_cboAppliesTo = new QComboBox(this);
    m_cboAppliesTo->setObjectName(QStringLiteral("cboDiscountAppliesTo"));
    // The position in this box is cast to and from DiscountScope, so the entries must follow the
    // order of that enum.
    m_cboAppliesTo->addItems({tr("Table time"), tr("Items"), tr("The whole sale")});
    m_cboAppliesTo->setCurrentIndex(static_cast<int>(DiscountScope::Sale));
    row(m_cboAppliesTo, tr("&Applies to"));
    m_txtLimit = namedField(QStringLiteral("txtDiscountLimit"), this);
    m_txtLimit->setPlaceholderText(tr("empty: never asked"));
    row(m_txtLimit, tr("Login of Refunds and Corrections a&bove"));
    layout->addLayout(form);
    connect(m_cboKind, &QComboBox::currentIndexChanged, this, &frmDiscounts::kindChosen);

    auto* buttons = new QHBoxLayout;
    m_cmdPut = namedButton(QStringLiteral("cmdPutDiscount"), tr("A&dd or Change"), this);
    m_cmdRemove = namedButton(QStringLiteral("cmdRemoveDiscount"), tr("&Remove Discount"), this);
    m_cmdSave = namedButton(QStringLiteral("cmdSaveDiscounts"), tr("Sa&ve"), this);
    m_cmdClose = namedButton(QStringLiteral("cmdCloseDiscounts"), tr("C&lose"), this);
    connect(m_cmdPut, &QPushButton::clicked, this, &frmDiscounts::putDiscount);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmDiscounts::removeDiscount);
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(m_cmdPut);
    buttons->addWidget(m_cmdRemove);
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    layout->addLayout(buttons);

    auto* order = new FieldOrder(this);
    order->add({m_txtName, m_cboKind, m_txtValue, m_cboAppliesTo, m_txtLimit, m_cmdPut});
    resize(620, 460);
}

void frmDiscounts::load()
{
    try {
        m_loaded = readDiscounts(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    m_list = m_loaded;
    showList();
    m_txtName->setFocus();
}

void frmDiscounts::showList()
{
    // Rows are added in the order of m_list, and discountChosen relies on that to use a row's
    // index as the list index.
    m_lstDiscounts->clear();
    for (const Discount& d : std::as_const(m_list)) {
        const QString caption = discountCaption(d);
        // The second column is the caption without the name, the two characters after it and the
        // last one: "Staff (10%)" would leave "10%". A change to the form of discountCaption has
        // to be matched here.
        new QTreeWidgetItem(m_lstDiscounts,
                            {d.name, caption.mid(d.name.size() + 2).chopped(1),
                             d.comp ? tr("always") : d.limited ? moneyText(d.limit) : QString()});
    }
}

void frmDiscounts::discountChosen()
{
    const int index = m_lstDiscounts->indexOfTopLevelItem(m_lstDiscounts->currentItem());
    // Clearing the tree can leave no current item; the index is then -1 and the fields keep what
    // they hold.
    if (index < 0 || index >= m_list.size())
        return;
    const Discount& d = m_list.at(index);
    m_txtName->setText(d.name);
    // comp is tested first because putDiscount marks a comp as a percent too.
    m_cboKind->setCurrentIndex(d.comp ? Comp : d.isPercent ? Percent : Amount);
    // Hundredths of a percent go back to a plain number, so 1250 shows as 12.5. A comp has no
    // value to type.
    m_txtValue->setText(d.comp        ? QString()
                        : d.isPercent ? QString::number(d.percentHundredths / 100.0, 'g', 6)
                                      : plainNumberText(d.amount));
    m_cboAppliesTo->setCurrentIndex(static_cast<int>(d.scope));
    m_txtLimit->setText(d.limited ? plainNumberText(d.limit) : QString());
}

void frmDiscounts::kindChosen()
{
    // A comp takes neither a value nor a limit. Text left in the disabled fields does no harm, as
    // putDiscount does not read them for a comp.
    m_txtValue->setEnabled(m_cboKind->currentIndex() != Comp);
    m_txtLimit->setEnabled(m_cboKind->currentIndex() != Comp);
}

// Always returns false, so save can report and fail in one statement; putDiscount and
// removeDiscount discard the result.
bool frmDiscounts::refuse(const QString& problem, QWidget* f)
{
    m_services.dialogs.warn(this, problem, tr("Discounts"));
    if (f)
        f->setFocus();
    return false;
}

void frmDiscounts::putDiscount()
{
    Discount d;
    d.name = m_txtName->text().trimmed();
    d.comp = m_cboKind->currentIndex() == Comp;
    // Anything but an amount counts as a percent, a comp included; its share is set to 10000
    // hundredths, or 100 percent, further down.
    d.isPercent = m_cboKind->currentIndex() != Amount;
    d.scope = static_cast<DiscountScope>(m_cboAppliesTo->currentIndex());
    if (!d.comp) {
        const std::optional<Currency> value = typedAmount(m_txtValue);
        if (!value)
            return void(refuse(tr("Type the percent or the amount as a number."), m_txtValue));
        // A typed 12.5 is 125000 units and becomes 1250 hundredths. 12.345 is 123450 units, leaves
        // a remainder of 50 and is refused instead of being rounded.
        if (d.isPercent) {
            // Hundredths of a percent: the amount's ten-thousandths over a hundred.
            if (value->units() % 100 != 0)
                return void(refuse(tr("A percent takes at most two digits after the point."),
                                   m_txtValue));
            // The cap is applied before the cast, so a very large number cannot overflow the int.
            d.percentHundredths = static_cast<int>(std::min<qint64>(value->units() / 100, 100000));
        } else {
            d.amount = *value;
        }
        if (!m_txtLimit->text().trimmed().isEmpty()) {
            const std::optional<Currency> limit = typedAmount(m_txtLimit);
            if (!limit)
                return void(refuse(tr("Type the limit as an amount, or leave it empty."),
                                   m_txtLimit));
            d.limited = true;
            d.limit = *limit;
        }
    } else {
        d.percentHundredths = 10000;
    }
    // The change is tried on a copy, so a discount refused by discountProblem leaves m_list as it
    // was.
    QList<Discount> next = m_list;
    const auto same = [&](const Discount& o) {
        return o.name.compare(d.name, Qt::CaseInsensitive) == 0;
    };
    // Discounts are matched by name, ignoring case: "staff" replaces "Staff" and brings its own
    // spelling. Typing a different name adds a second discount and does not rename the chosen one.
    const auto at = std::find_if(next.begin(), next.end(), same);
    if (at != next.end()) {
        // The replacement keeps the old identifier, so it remains the same discount when the list
        // is stored.
        d.discountID = at->discountID;
        *at = d;
    } else {
        next << d;
    }
    if (const QString problem = discountProblem(d, next); !problem.isEmpty())
        return void(refuse(problem, m_txtName));
    m_list = next;
    showList();
    // Kind and scope are left as chosen, ready for another discount of the same sort.
    m_txtName->clear();
    m_txtValue->clear();
    m_txtLimit->clear();
    m_txtName->setFocus();
}

void frmDiscounts::removeDiscount()
{
    const QString name = m_txtName->text().trimmed();
    // Goes by the name field, not by the selected row, and changes only the list in memory until
    // save.
    const qsizetype removed = m_list.removeIf(
        [&](const Discount& o) { return o.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (removed == 0)
        return void(refuse(tr("Choose the discount to remove."), m_lstDiscounts));
    showList();
}

bool frmDiscounts::save()
{
    try {
        storeDiscounts(m_services.db, AuditStamp{m_services.clock.now(), m_employeeID}, m_list);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return false;
    } catch (const std::invalid_argument& e) {
        // A list that storeDiscounts rejects is reported in its own words, and the screen stays
        // open for correction.
        return refuse(QString::fromStdString(e.what()), m_txtName);
    }
    // Both settings come before close, because closeEvent runs inside it and would otherwise ask
    // about unsaved changes.
    m_loaded = m_list;
    m_saved = true;
    // Qt defers the deletion that closing brings about to the event loop, so the function can
    // still return normally.
    close();
    return true;
}

void frmDiscounts::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through close and so meets the same question about unsaved changes as the
    // button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDiscounts::closeEvent(QCloseEvent* event)
{
    // The question is asked only when the lists differ, so adding a discount and removing it again
    // closes without one. Answering no ignores the event and keeps the screen open.
    if (!m_saved && m_list != m_loaded
        && !m_services.dialogs.askYesNo(this,
                                        tr("The changes to the discounts are not saved.\n"
                                           "Leave without saving them?"),
                                        tr("Discounts"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void openDiscounts(Services& services, QWidget* owner, const QString& employeeID)
{
    auto* screen = new frmDiscounts(services, owner, employeeID);
    screen->load();
    services.screens.bringUp(screen);
}
