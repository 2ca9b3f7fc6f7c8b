#include "reservations/reservationbook.h"

#include "data/database.h"

void claimReservationBook(Database& db)
{
    db.write(QStringLiteral("UPDATE tblReservationBook SET changes = changes + 1 WHERE bookID = 1"));
}
