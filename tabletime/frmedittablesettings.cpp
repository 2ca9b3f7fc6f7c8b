/*
 * Shows a modal dialog that edits one table's stored rates, minimum charge and colour. The
 * constructor only builds the widgets; load() must then succeed, since it supplies the amounts and
 * the colour that save() writes back together as one TableRates. The amount fields sit in a
 * control array numbered from 1, and one event filter serves them: it moves the focus on Enter and
 * the arrows and has a field checked after it is left. Database errors are shown to the operator
 * and end the step at hand.
 */
#include "tabletime/frmedittablesettings.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/hallformat.h"
#include "data/typedtext.h"
#include "tabletime/players.h"
#include "tabletime/rateperiodchanges.h"
#include "tabletime/tablerates.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmedittablesettings)
};

constexpr int kMinimumCharge = TableRates::kAmounts; // txtAmount(10)
constexpr int kAmountWidth = 6;                       // characters one can type

QString playerRateCaption(int players)
{
    return Texts::tr("%1 Player Rate").arg(players);
}

} // namespace

// Leaves the amounts and the colour unset until load(). The table number is narrowed to 16 bits,
// so it has to fit a qint16.
frmEditTableSettings::frmEditTableSettings(Services& services, QWidget* owner, int tableNo,
                                           const QString& employeeID)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services),
      m_employeeID(employeeID),
      m_tableNo(static_cast<qint16>(tableNo))
{
    setObjectName(QStringLiteral("frmEditTableSettings"));
    setWindowTitle(tr("Edit Table Settings"));
    setModal(true);

    m_lblTableX = new QLabel(tr("Table %1").arg(m_tableNo), this);
    m_lblTableX->setObjectName(QStringLiteral("lblTableX"));
    QFont heading = m_lblTableX->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    heading.setUnderline(true);
    m_lblTableX->setFont(heading);

    auto* grid = new QGridLayout;
    // Label and amount are numbered separately because the minimum charge breaks the pattern: its
    // label is 0 while its field is the last amount.
    auto addRow = [&](int row, int labelIndex, const QString& caption, int amountIndex) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(indexedName(QStringLiteral("lblRate"), labelIndex));
        auto* field = m_txtAmount.add(amountIndex, new QLineEdit(this));
        field->setAlignment(Qt::AlignRight);
        field->setMaxLength(kAmountWidth);
        installFocusColors(field);
        field->installEventFilter(this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(new QLabel(hallFormat().currencySymbol, this), row, 1);
        grid->addWidget(field, row, 2);
    };
    // Nine rates take grid rows 0 to 8. The rows after them are fixed at 9 and 10, so a larger
    // kMaxPlayersAtTable would run into them.
    for (int players = 1; players <= kMaxPlayersAtTable; ++players)
        addRow(players - 1, players, playerRateCaption(players), players);
    addRow(9, 0, tr("Minimum Charge Per Player"), kMinimumCharge);

    auto* colorLabel = new QLabel(tr("Table Color"), this);
    colorLabel->setObjectName(indexedName(QStringLiteral("lblRate"), 10));
    m_shpTableColor = new QFrame(this);
    m_shpTableColor->setObjectName(QStringLiteral("shpTableColor"));
    m_shpTableColor->setFrameShape(QFrame::Box);
    m_shpTableColor->setFixedSize(60, 24);
    // Without this the frame would not paint the palette's Window colour, which showColor() relies
    // on.
    m_shpTableColor->setAutoFillBackground(true);
    grid->addWidget(colorLabel, 10, 0);
    grid->addWidget(m_shpTableColor, 10, 2);

    m_cmdChangeColor = new QPushButton(tr("Change Color..."), this);
    m_cmdChangeColor->setObjectName(QStringLiteral("cmdChangeColor"));
    m_cmdSave = new QPushButton(tr("&Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Qt makes push buttons in a dialog auto-default. Turned off so that Enter does not press one;
    // in the amount fields Enter belongs to eventFilter().
    for (QPushButton* b : {m_cmdChangeColor, m_cmdSave, m_cmdCancel})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdChangeColor);
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTableX);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdChangeColor, &QPushButton::clicked, this, &frmEditTableSettings::changeColor);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmEditTableSettings::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmEditTableSettings::reject);
}

bool frmEditTableSettings::load()
{
    std::optional<TableRates> rates;
    try {
        rates = loadTableRates(m_services.db, m_tableNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return false;
    }
    if (!rates) {
        reportMissingRow();
        return false;
    }
    for (int i = 1; i <= TableRates::kAmounts; ++i) {
        // An amount stored longer than one can type is shown whole: cut to the field's width
        // it would be saved as another amount.
        const QString text = plainNumberText(rates->amounts[i - 1]);
        // The limit is set before the text because a QLineEdit cuts new text to its current
        // maximum. A text of 8 characters raises the limit to 8; one of 4 leaves it at 6.
        m_txtAmount[i]->setMaxLength(std::max<int>(kAmountWidth, text.size()));
        m_txtAmount[i]->setText(text);
    }
    showColor(colorFromStored(rates->color));
    m_txtAmount[1]->setFocus();
    return true;
}

void frmEditTableSettings::reportMissingRow()
{
    m_services.dialogs.warn(this, tr("Table %1 was not found in the database.").arg(m_tableNo),
                            tr("Database Error"));
}

// Reads the fields as they stand, without the character check, and accepts the dialog only once
// the change is stored. After a database error it stays open with what was typed, so the operator
// can try again.
void frmEditTableSettings::save()
{
    TableRates rates;
    for (int i = 1; i <= TableRates::kAmounts; ++i)
        rates.amounts[i - 1] = amountFieldValue(m_txtAmount[i]->text());
    rates.color = storedFromColor(m_color);
    try {
        // False is taken as a row gone since load() read it: nothing is left to edit, so the
        // dialog closes as rejected.
        if (!changeTableRatesNow(m_services.db, {m_services.clock.now(), m_employeeID},
                                 m_tableNo, rates)) {
            reportMissingRow();
            reject();
            return;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    accept();
}

void frmEditTableSettings::changeColor()
{
    // A cancelled colour dialog leaves the colour as it was.
    const ColorChoice choice = m_services.dialogs.chooseColor(this);
    if (choice.chosen)
        showColor(choice.color);
}

// Keeps the colour for save() and paints the swatch from the same value, so what is stored is what
// was shown.
void frmEditTableSettings::showColor(const QColor& color)
{
    m_color = color;
    QPalette palette = m_shpTableColor->palette();
    palette.setColor(QPalette::Window, color);
    m_shpTableColor->setPalette(palette);
}

void frmEditTableSettings::focusAmount(int index)
{
    if (QLineEdit* field = m_txtAmount[index])
        field->setFocus(Qt::TabFocusReason);
}

// Runs once the focus has moved on, and takes it back when the field's text holds a disallowed
// character. That character is selected so that typing replaces it: an index of 2 selects the
// third character alone.
void frmEditTableSettings::checkCharacters(int index)
{
    QLineEdit* field = m_txtAmount[index];
    if (const std::optional<int> at = firstDisallowedAmountCharacter(field->text())) {
        field->setFocus();
        // Queued behind the select-all of getting the focus.
        const int start = *at;
        QMetaObject::invokeMethod(
            field, [field, start] { field->setSelection(start, 1); }, Qt::QueuedConnection);
    }
}

bool frmEditTableSettings::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<int> index = m_txtAmount.indexOf(watched);
    if (!index)
        return false;
    auto* field = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // After the field has taken the focus, which may place the cursor.
        QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already switched the focus widget when it sends FocusOut, so this is the one
        // being entered.
        const QWidget* next = QApplication::focusWidget();
        // Save stores the leading numbers and Cancel stores nothing, so neither waits for the
        // check (which would take their click away); another window coming up is not
        // leaving the field.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || next == m_cmdSave || next == m_cmdCancel)
            return false;
        // Copied because the queued call runs after this function has returned. Queuing also lets
        // the focus change finish before checkCharacters() may reverse it.
        const int i = *index;
        QMetaObject::invokeMethod(
            this, [this, i] { checkCharacters(i); }, Qt::QueuedConnection);
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Down go from field 1 to 2 and so on, and in the minimum charge they save.
        // Returning true keeps the key from the field and the dialog.
        if (isEnterOrDownKey(key)) {
            if (*index == kMinimumCharge)
                save();
            else
                focusAmount(*index + 1);
            return true;
        }
        // Up stops at field 1, where the key is still consumed.
        if (key == Qt::Key_Up) {
            if (*index > 1)
                focusAmount(*index - 1);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void editTableSettings(Services& services, QWidget* owner, int tableNo,
                       const QString& employeeID)
{
    // The dialog can live on the stack because exec() returns only when it has closed.
    frmEditTableSettings dialog(services, owner, tableNo, employeeID);
    if (dialog.load())
        dialog.exec();
}
