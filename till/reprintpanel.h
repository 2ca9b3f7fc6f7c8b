#pragma once

#include <optional>

#include <QFrame>

#include "till/reprintlist.h"

class PagedListView;
class QPushButton;
class MaskedField;
struct Services;

// The reprint panel of the count-down screen: the closed-till records of the last 15 days
// (or all of them) and the report number to print again.
class ReprintPanel : public QFrame
{
    Q_OBJECT
public:
    ReprintPanel(Services& services, QWidget* parent);

    // Fills the list with the recent records, shows the panel and puts the focus in the
    // report number with its text selected. False (and a message) when the list could not
    // be read; the panel then stays hidden.
    bool open();
    // Fills the list again; false (and a message) when it could not be read.
    bool fill(ReprintRange range);

    PagedListView& list() { return *m_lstClosedTill; }
    MaskedField& numberField() { return *m_mskToPrint; }

signals:
    // "&Print it !": the number typed, none when no digit was typed or it is beyond 32 bits.
    void printRequested(std::optional<qint32> recordNumber);
    void cancelled();

private:
    Services& m_services;
    PagedListView* m_lstClosedTill = nullptr;
    MaskedField* m_mskToPrint = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdGetAll = nullptr;
};
