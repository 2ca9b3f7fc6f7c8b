#pragma once

#include <optional>

#include <QMap>
#include <QObject>
#include <QString>

// The objectName of a member of an indexed control array: indexedName("cmdTable", 7) is
// "cmdTable(7)".
inline QString indexedName(const QString& base, int index)
{
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The index in an indexed name of the given array ("cmdTable(7)" -> 7), none for other names.
inline std::optional<int> indexFromName(const QString& name, const QString& base)
{
    if (!name.startsWith(base + QLatin1Char('(')) || !name.endsWith(QLatin1Char(')')))
        return std::nullopt;
    bool ok = false;
    const int index = name.mid(base.size() + 1, name.size() - base.size() - 2).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return index;
}

// The members of one control array by index, from whatever base the array uses. Members
// are owned by their parent widgets; the array only finds them.
template <typename T>
class ControlArray
{
public:
    explicit ControlArray(QString base)
        : m_base(std::move(base))
    {
    }

    const QString& base() const { return m_base; }

    // Adds a member and names it after its index.
    T* add(int index, T* control)
    {
        control->setObjectName(indexedName(m_base, index));
        m_controls.insert(index, control);
        return control;
    }

    T* at(int index) const { return m_controls.value(index, nullptr); }
    T* operator[](int index) const { return at(index); }
    bool contains(int index) const { return m_controls.contains(index); }
    int size() const { return static_cast<int>(m_controls.size()); }
    QList<int> indexes() const { return m_controls.keys(); }

    // The index of a member, none for a control not in the array (an event's sender).
    std::optional<int> indexOf(const QObject* control) const
    {
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
            if (it.value() == control)
                return it.key();
        }
        return std::nullopt;
    }

    auto begin() const { return m_controls.cbegin(); }
    auto end() const { return m_controls.cend(); }

private:
    QString m_base;
    QMap<int, T*> m_controls;
};
