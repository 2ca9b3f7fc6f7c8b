/*
 * Looks up a typed member number and shows its standing on a label, then fills the player's name
 * field from the stored name. MemberMark::check does the work each time: standing to text, colour
 * and tooltip, then the name. m_filledName links one check to the next: it tells a name put in by
 * an earlier number from one the operator typed. MemberMark::clear breaks that link.
 */
#include "floor/membermark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "staff/memberlookup.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(membermark)
};

// Red for a number that gets no member's due, green for a member in good standing: dark on
// a light panel, light on a dark one.
QColor markColor(const QPalette& palette, bool problem)
{
    // White as the readable text colour on the panel's background is what counts as a dark panel.
    const bool darkPanel = readableTextOn(palette.color(QPalette::Window)) == QColor(Qt::white);
    if (problem)
        return darkPanel ? QColor(255, 130, 130) : QColor(176, 0, 0);
    return darkPanel ? QColor(120, 220, 120) : QColor(0, 120, 0);
}

} // namespace

void MemberMark::check(Services& services, QWidget* parent, const QString& number)
{
    // A blank number removes the mark but leaves m_filledName, so the next number can still
    // replace the name filled before.
    if (number.trimmed().isEmpty()) {
        m_mark->clear();
        m_mark->setToolTip(QString());
        return;
    }
    MemberStanding standing;
    try {
        standing = lookUpMember(services.db, number, services.clock.now().date());
    } catch (const DbError& e) {
        // The old mark belongs to an earlier number, so it goes before the error box opens; the
        // name field stays as it is.
        m_mark->clear();
        services.dialogs.critical(parent, e.text(), Texts::tr("Database Error"));
        return;
    }
    QPalette palette = m_mark->palette();
    m_mark->setToolTip(QString());
    switch (standing.status) {
    case MemberStanding::Status::NotOnFile:
        m_mark->setText(Texts::tr("Not on file"));
        palette.setColor(QPalette::WindowText, markColor(palette, true));
        break;
    case MemberStanding::Status::Expired:
        m_mark->setText(Texts::tr("Expired"));
        m_mark->setToolTip(Texts::tr("Membership expired on ") + dateText(standing.expiration));
        palette.setColor(QPalette::WindowText, markColor(palette, true));
        break;
    case MemberStanding::Status::Current:
        m_mark->setText(Texts::tr("Member"));
        palette.setColor(QPalette::WindowText, markColor(palette, false));
        break;
    }
    m_mark->setPalette(palette);
    // A name filled by an earlier number stays too.
    if (standing.status == MemberStanding::Status::NotOnFile)
        return;
    // Example: a number fills "Smith" and the operator changes it to "Smyth"; the text no longer
    // equals m_filledName, so the next number leaves it alone.
    if (m_name->text().trimmed().isEmpty() || m_name->text() == m_filledName) {
        m_name->setText(standing.name);
        m_filledName = standing.name;
        markFilledText(m_name, standing.name);
    }
}

// The name itself stays in the field, and from now on counts as typed by the operator.
void MemberMark::clear()
{
    m_mark->clear();
    m_mark->setToolTip(QString());
    m_filledName.clear();
    markFilledText(m_name, QString());
}
