#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program.
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // Keep the hall's file in ~/Tavoro instead of the working folder (the menu entry's way).
    bool homeFolder = false;
    QString problem; // for Refuse: the line to print on the terminal
};

// Reads the arguments after the program name. --help and --version win over everything else,
// so they answer even beside options only the window system knows; anything unknown is refused.
CommandLine parseCommandLine(const QStringList& arguments);

QString commandLineHelp();
QString versionLine();
