/*
 * Turns the program's arguments into one action for the caller and holds the texts printed for
 * help and version. The list is read twice, first for a request to print something and then for
 * real options. Nothing is printed here; the caller acts on the result.
 */
#include "app/commandline.h"

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
    }
    // An empty list leaves action at Run, and a repeated --home-folder just sets the same flag
    // again.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--home-folder")) {
            result.homeFolder = true;
        } else {
            // The first unknown argument ends the parse, so problem names one option even when
            // several are wrong.
            result.action = CommandLine::Action::Refuse;
            result.problem = QStringLiteral("tavoro: unknown option '%1'\n"
                                            "Try 'tavoro --help' for the options.\n")
                                 .arg(argument);
            return result;
        }
    }
    return result;
}

QString commandLineHelp()
{
    return QStringLiteral(
        "Usage: tavoro [--home-folder]\n"
        "The front desk of a pool hall. The hall's file is tavoro.mdb in the current folder;\n"
        "on the first start the program asks for the business, the first till and the first\n"
        "employee, and creates it.\n"
        "\n"
        "  --home-folder  keep the file in ~/Tavoro (created when missing) instead of the\n"
        "                 current folder; the menu entry starts the program this way\n"
        "  -h, --help     print this help and exit\n"
        "  -v, --version  print the version and exit\n");
}

QString versionLine()
{
    // TAVORO_VERSION has to expand to a string literal, because it is joined to its neighbours at
    // compile time.
    return QStringLiteral("tavoro " TAVORO_VERSION "\n");
}
