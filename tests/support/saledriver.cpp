/*
 * Plays a sale on the open screen, mostly by keystrokes, and checks on the way which control has
 * the focus. attach() comes first, since the other methods work on the screen it stores; sell()
 * then fills the bag, toPayment() moves on with an empty code, and pay() enters method and amount.
 */
#include "tests/support/saledriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

bool SaleDriver::attach()
{
    frmPurchase* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // With several visible sale screens the last one in the list wins.
        if (auto* sale = qobject_cast<frmPurchase*>(w); sale && sale->isVisible())
            found = sale;
    }
    setScreen(found);
    if (!found)
        return false;
    // A screen owned by another counts as active while its owner is; wait until it is the
    // active window itself, so that keys reach it.
    found->activateWindow();
    if (QTest::qWaitFor([found] { return QApplication::activeWindow() == found; }, 500))
        return true;
    // Reached when the platform did not activate the window within 500 ms; Qt is then told
    // directly.
    QApplication::setActiveWindow(found);
    return QApplication::activeWindow() == found;
}

void SaleDriver::sell(std::initializer_list<std::pair<const char*, const char*>> lines)
{
    // With entry already on, this Return would count as the empty code and lead to payment.
    if (!screen()->entryMode())
        key(Qt::Key_Return);
    for (const auto& [code, quantity] : lines) {
        type(QString::fromLatin1(code));
        key(Qt::Key_Return);
        // A failed ASSERT leaves only this function: the remaining lines are not typed, but the
        // calling test goes on.
        ASSERT_EQ(focused(), QStringLiteral("txtQuantity")) << code;
        type(QString::fromLatin1(quantity)); // replaces the selected "1"
        key(Qt::Key_Return);
    }
}

void SaleDriver::toPayment()
{
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), QStringLiteral("cboDiscount"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), QStringLiteral("cboPaymentType"));
}

void SaleDriver::pay(const QString& method, const QString& amount)
{
    auto* combo = control<QComboBox>("cboPaymentType");
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // Selected so that the typed method replaces the text already there.
    combo->lineEdit()->selectAll();
    type(method);
    key(Qt::Key_Return);
    type(amount);
    key(Qt::Key_Return);
}

QStringList SaleDriver::bag() const
{
    QStringList lines;
    if (auto* list = control<QListWidget>("lstBag")) {
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    }
    return lines;
}
