/*
 * Tests how the command line is read and how the folder for the hall's file is chosen. The command
 * line cases run from one table, through parseCommandLine. The folder tests pass temporary home
 * and working folders to resolveHallFolder, so the user's real home folder is not touched, and
 * they check the disk as well as the returned path and problem.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/commandline.h"
#include "app/hallfolder.h"

namespace {

// One command line and what reading it must give; the program's own name is not among the
// arguments.
struct CommandLineCase
{
    QStringList arguments;
    CommandLine::Action action;
    bool homeFolder;
    const char* problemMentions; // nullptr: no problem
};

} // namespace

TEST(CommandLine, ReadsTheOptions)
{
    using A = CommandLine::Action;
    // A refusal still reports the options read: "--home-folder tavoro.mdb" is refused for the
    // stray name, yet homeFolder is true. Option names are matched by letter case, so
    // "--HOME-FOLDER" is unknown. With both help and version present, version wins.
    const CommandLineCase cases[] = {
        {{}, A::Run, false, nullptr},
        {{"--home-folder"}, A::Run, true, nullptr},
        {{"--home-folder", "--home-folder"}, A::Run, true, nullptr},
        {{"--help"}, A::ShowHelp, false, nullptr},
        {{"-h"}, A::ShowHelp, false, nullptr},
        {{"--version"}, A::ShowVersion, false, nullptr},
        {{"-v"}, A::ShowVersion, false, nullptr},
        // Help and version answer whatever else is on the line, even options only Qt knows.
        {{"-platform", "xcb", "--help"}, A::ShowHelp, false, nullptr},
        {{"--bogus", "--version"}, A::ShowVersion, false, nullptr},
        {{"--version", "--help"}, A::ShowVersion, false, nullptr},
        {{"--bogus"}, A::Refuse, false, "'--bogus'"},
        {{"--home-folder", "tavoro.mdb"}, A::Refuse, true, "'tavoro.mdb'"},
        {{"--HOME-FOLDER"}, A::Refuse, false, "'--HOME-FOLDER'"},
    };
    for (const CommandLineCase& c : cases) {
        // Names the failing command line in the output, as all cases share the same checks.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        // For help and version the folder choice is left unchecked; the false in those rows is a
        // filler.
        if (c.action == A::Run || c.action == A::Refuse) {
            EXPECT_EQ(line.homeFolder, c.homeFolder);
        }
        // A problem must quote the argument at fault and point to the help; without a problem the
        // text must be empty.
        if (c.problemMentions) {
            EXPECT_TRUE(line.problem.contains(QLatin1String(c.problemMentions)))
                << line.problem.toStdString();
            EXPECT_TRUE(line.problem.contains(QLatin1String("tavoro --help")));
        } else {
            EXPECT_TRUE(line.problem.isEmpty());
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheNumber)
{
    for (const char* option : {"--home-folder", "--help", "--version"})
        EXPECT_TRUE(commandLineHelp().contains(QLatin1String(option))) << option;
    // The version comes from a macro joined to the literal at compile time, so the test needs no
    // edit when the number changes.
    EXPECT_EQ(versionLine(), QStringLiteral("tavoro " TAVORO_TEST_VERSION "\n"));
}

TEST(HallFolder, FromATerminalTheWorkingFolder)
{
    QTemporaryDir home, work;
    const HallFolder folder = resolveHallFolder(false, home.path(), work.path());
    EXPECT_TRUE(folder.problem.isEmpty());
    // Compared as QFileInfo, so two spellings of the same location count as equal.
    EXPECT_EQ(QFileInfo(folder.path), QFileInfo(work.path()));
    // The home folder must stay without a Tavoro folder when the working folder is chosen.
    EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("Tavoro"))));
}

TEST(HallFolder, FromTheMenuTavoroInTheHomeFolderCreatedOnce)
{
    QTemporaryDir home, work;
    const QString expected = QDir(home.path()).filePath(QStringLiteral("Tavoro"));
    const HallFolder first = resolveHallFolder(true, home.path(), work.path());
    EXPECT_TRUE(first.problem.isEmpty());
    EXPECT_EQ(first.path, expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());

    // A folder already holding the hall's file is used as it is.
    QFile file(QDir(expected).filePath(QStringLiteral("tavoro.mdb")));
    // Opening for writing creates the file; its content shows below whether the second call left
    // the folder alone.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    const HallFolder again = resolveHallFolder(true, home.path(), work.path());
    EXPECT_EQ(again.path, expected);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
}

TEST(HallFolder, AFileInTheWayOrAFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir home, work;
    const QString inTheWay = QDir(home.path()).filePath(QStringLiteral("Tavoro"));
    QFile file(inTheWay);
    // An empty file now holds the very name the folder would need.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    HallFolder folder = resolveHallFolder(true, home.path(), work.path());
    EXPECT_TRUE(folder.path.isEmpty());
    // The problem must give the full path, so that the operator can find the file in the way.
    EXPECT_TRUE(folder.problem.contains(inTheWay)) << folder.problem.toStdString();
    EXPECT_TRUE(folder.problem.contains(QLatin1String("is a file, not a folder")));

    // A home folder below that file cannot hold a folder at all.
    folder = resolveHallFolder(true, inTheWay, work.path());
    EXPECT_TRUE(folder.path.isEmpty());
    EXPECT_TRUE(folder.problem.contains(QLatin1String("cannot be created")))
        << folder.problem.toStdString();
}
