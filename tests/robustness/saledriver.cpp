/*
 * Plays the operator at an open sale screen: key strokes go through QTest to whichever widget has
 * the focus, and results are read back from child widgets looked up by objectName. A successful
 * attach() has to come first, because the other methods, apart from closed() and focused(), rely
 * on the screen it stored. sell(), toPayment() and pay() are meant to run in that order, each
 * starting from the focus the one before left behind.
 */
#include "tests/robustness/saledriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "sale/frmpurchase.h"

bool SaleDriver::attach()
{
    m_screen = nullptr;
    // The loop runs on after a match, so with several visible sale screens the last one listed is
    // taken.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* sale = qobject_cast<frmPurchase*>(w); sale && sale->isVisible())
            m_screen = sale;
    }
    if (!m_screen)
        return false;
    // A screen owned by another counts as active while its owner is; wait until it is the
    // active window itself, so that keys reach it.
    m_screen->activateWindow();
    if (QTest::qWaitFor([this] { return QApplication::activeWindow() == m_screen; }, 500))
        return true;
    QApplication::setActiveWindow(m_screen);
    return QApplication::activeWindow() == m_screen;
}

bool SaleDriver::closed()
{
    // A screen released with deleteLater() lives until its deferred delete is delivered. Forcing
    // that here lets the QPointer turn null; a screen that is merely hidden counts as closed too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_screen.isNull() || !m_screen->isVisible();
}

void SaleDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : m_screen.data(), static_cast<Qt::Key>(key), modifiers);
}

void SaleDriver::type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target ? target : m_screen.data(), text);
}

void SaleDriver::sell(std::initializer_list<std::pair<const char*, const char*>> lines)
{
    if (!m_screen->entryMode())
        key(Qt::Key_Return);
    for (const auto& [code, quantity] : lines) {
        type(QString::fromLatin1(code));
        key(Qt::Key_Return);
        // A failed ASSERT leaves only this function, and the calling test carries on.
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
    auto* combo = m_screen->findChild<QComboBox*>(QStringLiteral("cboPaymentType"));
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    // Selecting the old text makes the typed method replace it instead of being added to it.
    combo->lineEdit()->selectAll();
    type(method);
    key(Qt::Key_Return);
    type(amount);
    key(Qt::Key_Return);
}

QStringList SaleDriver::bag() const
{
    QStringList lines;
    if (auto* list = m_screen->findChild<QListWidget*>(QStringLiteral("lstBag"))) {
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    }
    return lines;
}

QWidget* SaleDriver::control(const char* name) const
{
    QWidget* c = m_screen->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QString SaleDriver::text(const char* name) const
{
    QWidget* c = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->text();
    // Other widget kinds, and a missing one, read as empty text.
    return QString();
}

bool SaleDriver::isShown(const char* name) const
{
    QWidget* c = control(name);
    return c && c->isVisible();
}

QString SaleDriver::focused()
{
    QWidget* f = QApplication::focusWidget();
    while (f && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}
