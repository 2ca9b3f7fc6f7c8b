/*
 * Keeps the places of the tables in m_shown while they are edited and runs the layout commands
 * with their questions and messages. Edits and drops change m_shown alone; applyChanges writes it
 * to the database, and reload replaces it with what is stored there, dropping edits not yet
 * applied. Adding and removing also pass m_shown to the store, which may answer that the floor has
 * changed. A DbError ends in a message box here and goes no further.
 */
#include "layout/layouteditor.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "ui/colors.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(layouteditor)
};

QString kSelectionError()
{
    return Texts::tr("Selection Error");
}
QString kRemoveTableError()
{
    return Texts::tr("Remove Table Error");
}

} // namespace

LayoutEditor::LayoutEditor(Services& services, QWidget* dialogParent)
    : m_services(services), m_parent(dialogParent)
{
}

void LayoutEditor::databaseError(const QString& text)
{
    m_services.dialogs.critical(m_parent, text, Texts::tr("Database Error"));
}

bool LayoutEditor::reload()
{
    try {
        // If loading throws, the assignment does not take place and m_shown keeps the places it
        // had.
        m_shown = loadTableGeometry(m_services.db);
        return true;
    } catch (const DbError& e) {
        databaseError(e.text());
        return false;
    }
}

std::optional<TableRect> LayoutEditor::place(int tableNo) const
{
    const auto it = m_shown.constFind(tableNo);
    if (it == m_shown.cend())
        return std::nullopt;
    return *it;
}

std::optional<TableRect> LayoutEditor::edit(int tableNo, LayoutEdit edit, double step)
{
    // Only the entry in m_shown moves, so a run of key presses writes nothing to the database.
    const auto it = m_shown.find(tableNo);
    if (it == m_shown.end())
        return std::nullopt;
    *it = applyLayoutEdit(*it, edit, step, m_floor);
    return *it;
}

std::optional<TableRect> LayoutEditor::drop(int tableNo, double x, double y)
{
    const auto it = m_shown.find(tableNo);
    if (it == m_shown.end())
        return std::nullopt;
    *it = centredOn(*it, x, y);
    return *it;
}

void LayoutEditor::applyChanges()
{
    try {
        // m_shown is kept after either message, so the operator's edits stay in place until the
        // next reload.
        if (!storeTableGeometry(m_services.db, m_shown))
            m_services.dialogs.inform(m_parent, floorChangedText(), Texts::tr("Layout Error"));
    } catch (const DbError& e) {
        databaseError(e.text());
    }
}

bool LayoutEditor::addTable()
{
    try {
        const AddTableResult result = ::addTable(m_services.db, m_shown, m_floor);
        // The one outcome that returns false: no table was added and the screen can stay as it is.
        if (result.outcome == AddTableResult::Outcome::FloorFull) {
            m_services.dialogs.inform(
                m_parent,
                Texts::tr("The floor plan already holds %1 tables, as many as it can "
                          "show.\nRemove a table before adding another.")
                    .arg(kMaxTables),
                Texts::tr("Add Table Error"));
            return false;
        }
        if (result.outcome == AddTableResult::Outcome::FloorChanged)
            m_services.dialogs.inform(m_parent, floorChangedText(), Texts::tr("Add Table Error"));
    } catch (const DbError& e) {
        databaseError(e.text());
    }
    // Also reached after a changed floor or a database error. Returning true makes the caller
    // redraw from the database, so the screen does not stay on places that may be out of date.
    m_selected = 0;
    return true;
}

bool LayoutEditor::removeSelectedTable()
{
    // 0 stands for no selection.
    const int n = m_selected;
    if (n <= 0) {
        m_services.dialogs.inform(m_parent,
                                  Texts::tr("A table must be selected before it can be removed."),
                                  kSelectionError());
        return false;
    }
    if (!m_services.dialogs.askYesNo(m_parent,
                                     Texts::tr("Are you sure you want to remove table %1?").arg(n),
                                     Texts::tr("Remove Table")))
        return false;
    try {
        // The time and the employee go along for the audit trail. The two refusals return false
        // and keep the selection, so the same table can be tried again once it is free.
        switch (::removeTable(m_services.db, {m_services.clock.now(), m_employeeID}, n, m_shown)) {
        case RemoveTableOutcome::Active:
            m_services.dialogs.inform(m_parent,
                                      Texts::tr("Table %1 is currently active.\nYou cannot "
                                                "remove active tables.")
                                          .arg(n),
                                      kRemoveTableError());
            return false;
        case RemoveTableOutcome::HasOpenOrders:
            m_services.dialogs.inform(m_parent,
                                      Texts::tr("Table %1 has orders left open on it.\nYou "
                                                "cannot remove a table with open orders.")
                                          .arg(n),
                                      kRemoveTableError());
            return false;
        case RemoveTableOutcome::FloorChanged:
            // Shown again as it is now, nothing selected.
            m_services.dialogs.inform(m_parent, floorChangedText(), kRemoveTableError());
            break;
        // A table that is already gone is treated like one just removed: no message, only the
        // redraw.
        case RemoveTableOutcome::NotFound:
        case RemoveTableOutcome::Removed:
            break;
        }
    } catch (const DbError& e) {
        databaseError(e.text());
    }
    m_selected = 0;
    return true;
}

std::optional<QColor> LayoutEditor::changeBackgroundColor()
{
    const ColorChoice choice = m_services.dialogs.chooseColor(m_parent);
    if (!choice.chosen)
        return std::nullopt;
    try {
        // Stored before it is returned, so the caller does not paint a colour that could not be
        // saved.
        storeFloorColor(m_services.db, storedFromColor(choice.color));
    } catch (const DbError& e) {
        databaseError(e.text());
        return std::nullopt;
    }
    return choice.color;
}

std::optional<int> LayoutEditor::tableToEdit()
{
    if (m_selected <= 0) {
        m_services.dialogs.inform(m_parent,
                                  Texts::tr("A table must be selected before it can be edited."),
                                  kSelectionError());
        return std::nullopt;
    }
    return m_selected;
}
