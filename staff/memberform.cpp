#include "staff/memberform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/focuscolors.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(memberform)
};

const char* const kLabels[kMemberFieldCount] = {
    QT_TRANSLATE_NOOP("memberform", "First Name*"),
    QT_TRANSLATE_NOOP("memberform", "Middle Initial"),
    QT_TRANSLATE_NOOP("memberform", "Last Name*"),
    QT_TRANSLATE_NOOP("memberform", "NickName"),
    QT_TRANSLATE_NOOP("memberform", "Address*"),
    QT_TRANSLATE_NOOP("memberform", "Address 2"),
    QT_TRANSLATE_NOOP("memberform", "City*"),
    QT_TRANSLATE_NOOP("memberform", "State*"),
    QT_TRANSLATE_NOOP("memberform", "Zip Code*"),
    QT_TRANSLATE_NOOP("memberform", "Date of Birth*"),
    QT_TRANSLATE_NOOP("memberform", "Gender (M/F)*"),
    QT_TRANSLATE_NOOP("memberform", "Member Number*")};

} // namespace

MemberForm::MemberForm(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = m_grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 1; i <= kMemberFieldCount; ++i) {
        auto* label = new QLabel(Texts::tr(kLabels[i - 1]), this);
        label->setFont(bold);
        label->setObjectName(indexedName(QStringLiteral("lblMemberInfo"), i));
        auto* edit = m_fields.add(i, new QLineEdit(this));
        edit->setMaxLength(memberFieldWidth(i));
        installFocusColors(edit);
        selectAllOnFocus(edit);
        label->setBuddy(edit);
        grid->addWidget(label, i - 1, 0);
        grid->addWidget(edit, i - 1, 1);
    }
    auto* note = new QLabel(tr("* Required fields"), this);
    note->setObjectName(QStringLiteral("lblRequired"));
    grid->addWidget(note, kMemberFieldCount, 0, 1, 2);
}

MemberEntry MemberForm::entry() const
{
    MemberEntry entry;
    // Texts are taken as typed, without trimming or checking.
    for (int i = 1; i <= kMemberFieldCount; ++i)
        entry[i - 1] = m_fields.at(i)->text();
    return entry;
}

void MemberForm::setEntry(const MemberEntry& entry, int from, int to)
{
    // Both ends are included, and fields outside the range keep their text.
    for (int i = from; i <= to; ++i)
        m_fields.at(i)->setText(entry[i - 1]);
}

void MemberForm::setFieldsEnabled(int from, int to, bool enabled)
{
    for (int i = from; i <= to; ++i)
        m_fields.at(i)->setEnabled(enabled);
}

void MemberForm::clear()
{
    for (QLineEdit* edit : m_fields)
        edit->clear();
}

void MemberForm::addBeside(int index, QWidget* control)
{
    // Column 0 holds the labels and column 1 the fields, which leaves column 2 free.
    m_grid->addWidget(control, index - 1, 2);
}

QString memberRefusedText()
{
    return Texts::tr("There is a type mismatch with") + Texts::tr("one or more fields.");
}

QString memberNumberTooCloseText(const QString& number, const QString& onFile)
{
    return Texts::tr("Member number %1 differs from member number %2 only in the case of a "
                     "letter outside A to Z, so the two would be taken for each other.\n"
                     "Please choose another member number.")
        .arg(number, onFile);
}

MemberForm::FieldKey MemberForm::fieldKey(const QObject* watched, const QEvent* event) const
{
    // Must come first: the cast to QKeyEvent below is valid only for a key event.
    if (event->type() != QEvent::KeyPress)
        return {};
    const std::optional<int> index = indexOf(watched);
    if (!index)
        return {};
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        return {FieldMove::Next, *index};
    case Qt::Key_Up:
        return {FieldMove::Previous, *index};
    case Qt::Key_Escape:
        return {FieldMove::Escape, *index};
    default:
        return {};
    }
}
