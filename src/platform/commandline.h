#pragma once
// The command line of kolvatra and kolvatra-setup: --help, --version and --drives DIR.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace plat {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    QString drivesRoot;  // Run: the drives root to use
    QString text;        // ShowHelp / ShowVersion: what to print; Refuse: why
};

// Reads a program's arguments (its path first; the texts name it by its file name). The drives
// root is --drives DIR (or --drives=DIR), else $KOLVATRA_DRIVES, else
// $XDG_DATA_HOME/kolvatra/drives. Prints nothing and ends nothing, so that every answer can be
// tested; needs no application object.
CommandLine readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment,
                            const QString& description = {});

// For main(): sets the drives root, or prints the help or the version on stdout (status 0)
// or the refusal on stderr (status 2). The status to end the program with, or nullopt to go on.
std::optional<int> applyCommandLine(const QStringList& arguments, const QString& description);

// The arguments less the options QApplication takes itself (-platform X, -style=X, -reverse, ...).
QStringList withoutQtOptions(const QStringList& arguments);

// For a GUI program's main() before its QApplication, which needs a display: answers --help and
// --version, and refuses a bad option (status 2), Qt's own options set aside. Setting the drives
// root waits for applyCommandLine, once QApplication has taken Qt's options out.
std::optional<int> answerHelpOrVersion(int argc, char** argv, const QString& description);
} // namespace plat
