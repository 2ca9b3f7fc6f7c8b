#pragma once

#include "core/globals.h"
#include "core/tablechanges.h"

class Clock;
class CounterDevices;
class Database;
class Dialogs;
class LightSwitchboard;
class MainScreenApi;
class OrderTicketSender;
class ReportPrinter;
class ScreenTracker;
class TickGate;

// What every screen and rule is handed: the database, the clock, the modal boxes, the
// printer, the program-wide values, the activation tracker, the tick gate, the
// announcements of changed tables, the counter's devices and the bar's tickets.
struct Services
{
    Database& db;
    Clock& clock;
    Dialogs& dialogs;
    ReportPrinter& printer;
    Globals& globals;
    ScreenTracker& screens;
    TickGate& ticks;
    MainScreenApi* main = nullptr; // set once the main screen exists
    CounterDevices* counter = nullptr; // this workstation's receipt printer, drawer, display
    OrderTicketSender* tickets = nullptr; // the tickets this workstation sends the bar
    TableChanges changes{};
    // The lights' controllers, once the main screen drives them (the settings screen's Test
    // goes through it, so a serial port is never opened twice).
    LightSwitchboard* lightSwitchboard = nullptr;
};
