#pragma once

#include <optional>

#include <QWidget>

#include "staff/memberrecords.h"
#include "ui/controlarray.h"

// The warning both member screens show when the file refuses a member row. The two parts
// run together without a blank, as the operators know the text.
QString memberRefusedText();
// Why a new member number is refused beside one on file that differs from it only in the
// case of a letter outside A-Z.
QString memberNumberTooCloseText(const QString& number, const QString& onFile);

class QEvent;
class QGridLayout;
class QLineEdit;

// The twelve member fields txtMemberInfo(1..12), each with its bold label, and the note
// "* Required fields" under them, as both member screens show them. Fields turn light
// green with their whole text selected while they have the focus.
class MemberForm : public QWidget
{
    Q_OBJECT
public:
    explicit MemberForm(QWidget* parent);

    QLineEdit* field(int index) const { return m_fields.at(index); }
    // The field index of a control, none when it is not one of the twelve.
    std::optional<int> indexOf(const QObject* control) const { return m_fields.indexOf(control); }

    MemberEntry entry() const;
    // Fields from..to take the entry's texts.
    void setEntry(const MemberEntry& entry, int from = kFirstName, int to = kMemberNumber);
    void setFieldsEnabled(int from, int to, bool enabled);
    void clear();
    // Puts a control to the right of a field.
    void addBeside(int index, QWidget* control);

    // What a key pressed in one of the fields asks of the screen: Enter and the down arrow go
    // on from the field, the up arrow back to the one above it, Esc leaves. Other events, and
    // keys of other controls, are the control's own (None).
    enum class FieldMove { None, Next, Previous, Escape };
    struct FieldKey
    {
        FieldMove move = FieldMove::None;
        int field = 0; // the field the key was pressed in
    };
    FieldKey fieldKey(const QObject* watched, const QEvent* event) const;

private:
    QGridLayout* m_grid = nullptr;
    ControlArray<QLineEdit> m_fields{QStringLiteral("txtMemberInfo")};
};
