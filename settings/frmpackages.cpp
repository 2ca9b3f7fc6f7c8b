/*
 * Edits the packages of hours as a list in memory and stores that list in one go. load() reads the
 * stored packages into both m_loaded and m_list; the Add or Change and Remove buttons change
 * m_list alone, and showList() redraws the rows from it. save() hands m_list as a whole to
 * storePackages() and closes the window. closeEvent() compares m_list with m_loaded and asks
 * before changes are dropped. openPackages() creates the window, fills it and brings it up; the
 * window deletes itself once it is closed.
 */
#include "settings/frmpackages.h"

#include <stdexcept>

#include <QCloseEvent>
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
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/moneytext.h"
#include "ui/screentracker.h"

namespace {

// The hours as they are typed back: "10", "2.5", or "1:20" where a decimal would not be exact.
QString typedHours(qint64 seconds)
{
    // Seconds beyond the last full minute are dropped. 36000 seconds are 600 minutes and give
    // "10".
    const qint64 minutes = seconds / 60;
    if (minutes % 60 == 0)
        return QString::number(minutes / 60);
    // The units are minutes * 500 / 3, a whole number only when the minutes divide by 3. 150
    // minutes make 25000 units, shown as 2.5; 80 minutes would make 13333.3, so they fall through
    // to "1:20".
    if (minutes % 3 == 0) // a decimal of four places is exact
        return plainNumberText(Currency::fromUnits(minutes * 10000 / 60));
    // The minutes are padded to two digits: 5 minutes become "0:05", not "0:5".
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Qt::Window gives the screen a window of its own although it has an owner; the owner still
// deletes it if it goes first.
frmPackages::frmPackages(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmPackages"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Packages of Hours"));
    auto* layout = new QVBoxLayout(this);
    m_lstPackages = new QTreeWidget(this);
    m_lstPackages->setObjectName(QStringLiteral("lstPackages"));
    m_lstPackages->setRootIsDecorated(false);
    m_lstPackages->setHeaderLabels({tr("Name"), tr("Hours"), tr("Price"), tr("Days valid")});
    m_lstPackages->setColumnWidth(0, 200);
    connect(m_lstPackages, &QTreeWidget::currentItemChanged, this, &frmPackages::packageChosen);
    layout->addWidget(m_lstPackages, 1);

    auto* form = new QFormLayout;
    auto row = [&](QWidget* f, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(f);
        form->addRow(label, f);
    };
    m_txtName = namedField(QStringLiteral("txtPackageName"), this);
    m_txtName->setMaxLength(30);
    row(m_txtName, tr("&Name"));
    m_txtHours = namedField(QStringLiteral("txtPackageHours"), this);
    m_txtHours->setPlaceholderText(tr("10, 2.5 or 1:30"));
    row(m_txtHours, tr("&Hours"));
    m_txtPrice = namedField(QStringLiteral("txtPackagePrice"), this);
    row(m_txtPrice, tr("&Price"));
    m_txtDays = namedField(QStringLiteral("txtPackageDays"), this);
    m_txtDays->setPlaceholderText(tr("0 or empty: the hours never expire"));
    row(m_txtDays, tr("Days &valid"));
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("A package sold keeps the hours, price and expiry it was "
                                    "sold with."),
                                 this));

    auto* buttons = new QHBoxLayout;
    m_cmdPut = namedButton(QStringLiteral("cmdPutPackage"), tr("A&dd or Change"), this);
    m_cmdRemove = namedButton(QStringLiteral("cmdRemovePackage"), tr("&Remove Package"), this);
    m_cmdSave = namedButton(QStringLiteral("cmdSavePackages"), tr("&Save"), this);
    m_cmdClose = namedButton(QStringLiteral("cmdClosePackages"), tr("C&lose"), this);
    connect(m_cmdPut, &QPushButton::clicked, this, &frmPackages::putPackage);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmPackages::removePackage);
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(m_cmdPut);
    buttons->addWidget(m_cmdRemove);
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    layout->addLayout(buttons);

    auto* order = new FieldOrder(this);
    order->add({m_txtName, m_txtHours, m_txtPrice, m_txtDays, m_cmdPut});
    resize(560, 420);
}

// When the read fails, both lists and the rows stay as they were.
void frmPackages::load()
{
    try {
        m_loaded = readPackages(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    m_list = m_loaded;
    showList();
    m_txtName->setFocus();
}

// Adds the rows in the order of m_list and leaves the tree unsorted, because packageChosen() uses
// a row's position as the index into m_list.
void frmPackages::showList()
{
    m_lstPackages->clear();
    for (const HoursPackage& p : std::as_const(m_list))
        new QTreeWidgetItem(m_lstPackages,
                            {p.name, packageHoursText(p.seconds), moneyText(p.price),
                             p.daysValid == 0 ? tr("never expire")
                                              : QString::number(p.daysValid)});
}

// Copies the chosen row into the fields in the form in which they are typed, so that Add or Change
// can read them back unaltered.
void frmPackages::packageChosen()
{
    // Clearing the tree in showList() leaves no current item; the index is then -1 and the fields
    // keep their text.
    const int index = m_lstPackages->indexOfTopLevelItem(m_lstPackages->currentItem());
    if (index < 0 || index >= m_list.size())
        return;
    const HoursPackage& p = m_list.at(index);
    m_txtName->setText(p.name);
    m_txtHours->setText(typedHours(p.seconds));
    m_txtPrice->setText(plainNumberText(p.price));
    m_txtDays->setText(QString::number(p.daysValid));
}

// The result is false in every case, so that save() can warn and return in one statement.
bool frmPackages::refuse(const QString& problem, QWidget* f)
{
    m_services.dialogs.warn(this, problem, tr("Packages of Hours"));
    if (f)
        f->setFocus();
    return false;
}

// Adds the typed package, or replaces the one of the same name. The name is the key: a chosen
// package given a new name is added beside the old one, which stays until it is removed.
void frmPackages::putPackage()
{
    TypedPackage typed = readTypedPackage(m_txtName->text(), m_txtHours->text(),
                                          m_txtPrice->text(), m_txtDays->text());
    if (!typed.problem.isEmpty()) {
        // The field to return to is worked out from how much was read: no name points to the name,
        // 0 seconds to the hours, a zero price to the price, and otherwise the days are left.
        QLineEdit* wrong = m_txtName;
        if (!typed.package.name.isEmpty())
            wrong = typed.package.seconds == 0 ? m_txtHours
                    : typed.package.price.isZero() ? m_txtPrice
                                                   : m_txtDays;
        refuse(typed.problem, wrong);
        return;
    }
    HoursPackage p = typed.package;
    // The change is made in a copy, so a refusal by packageProblem() leaves m_list and the rows
    // untouched.
    QList<HoursPackage> next = m_list;
    const auto at = std::find_if(next.begin(), next.end(), [&](const HoursPackage& o) {
        return o.name.compare(p.name, Qt::CaseInsensitive) == 0;
    });
    if (at != next.end()) {
        // The replaced package hands on its packageID, so the new values still belong to the same
        // package. Typing "TEN HOURS" over "Ten Hours" changes the spelling and keeps the ID.
        p.packageID = at->packageID;
        *at = p;
    } else {
        next << p;
    }
    if (const QString problem = packageProblem(p, next); !problem.isEmpty()) {
        refuse(problem, m_txtName);
        return;
    }
    std::sort(next.begin(), next.end(), [](const HoursPackage& a, const HoursPackage& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    m_list = next;
    showList();
    for (QLineEdit* f : {m_txtName, m_txtHours, m_txtPrice, m_txtDays})
        f->clear();
    m_txtName->setFocus();
}

// Removes by the name in the field, not by the selected row, ignoring case and outer spaces.
// Storage is not touched until save().
void frmPackages::removePackage()
{
    const QString name = m_txtName->text().trimmed();
    const qsizetype removed = m_list.removeIf(
        [&](const HoursPackage& o) { return o.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (removed == 0) {
        refuse(tr("Choose the package to remove."), m_lstPackages);
        return;
    }
    showList();
    m_txtName->clear();
    m_txtName->setFocus();
}

// Returns true only once the list is stored. After either exception the window stays open with
// m_list intact, so the user can correct it or try again.
bool frmPackages::save()
{
    try {
        storePackages(m_services.db, AuditStamp{m_services.clock.now(), m_employeeID}, m_list);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return false;
    } catch (const std::invalid_argument& e) {
        return refuse(QString::fromStdString(e.what()), m_txtName);
    }
    m_loaded = m_list;
    // Set before close(), which runs closeEvent() at once. Deletion on close is deferred by Qt, so
    // the return below still runs on a live object.
    m_saved = true;
    close();
    return true;
}

void frmPackages::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Escape, the Close button and the window's own close control come through here. Only the lists
// are compared: text typed into the fields but not yet put into the list raises no question.
void frmPackages::closeEvent(QCloseEvent* event)
{
    if (!m_saved && m_list != m_loaded
        && !m_services.dialogs.askYesNo(this,
                                        tr("The changes to the packages are not saved.\n"
                                           "Leave without saving them?"),
                                        tr("Packages of Hours"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void openPackages(Services& services, QWidget* owner, const QString& employeeID)
{
    auto* screen = new frmPackages(services, owner, employeeID);
    screen->load();
    services.screens.bringUp(screen);
}
