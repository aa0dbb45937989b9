/*
 * Checks how readCommandLine turns arguments and an environment into an action, a drives folder
 * and a text. Each test runs a table of cases through it: runs that give a folder, refusals that
 * give a reason, and help or version requests that give a text to show. The environment is always
 * passed in, so the variables of the machine running the tests do not matter.
 */
#include "platform/commandline.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace plat;
using Action = CommandLine::Action;

namespace {
// Starts from an empty environment, so a variable not listed is absent, which differs from one
// listed with an empty value.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment env;
    for (const auto& [name, value] : vars) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}
} // namespace

// The order is the option, KOLVATRA_DRIVES, XDG_DATA_HOME, then HOME; an empty KOLVATRA_DRIVES
// counts as not set. The last two are base folders that get a subfolder added, while the first two
// are the drives folder itself. Paths are tidied, so /srv/school/../other/ gives /srv/other, and
// of two --drives the first wins.
TEST(CommandLine, DrivesRootFromTheCommandLineThenTheEnvironmentThenXdg) {
    const QProcessEnvironment all = environment({{"KOLVATRA_DRIVES", "/srv/env"}, {"XDG_DATA_HOME", "/srv/xdg"}, {"HOME", "/home/t"}});
    const struct {
        QStringList args;
        QProcessEnvironment env;
        const char* root;
    } cases[] = {
        {{"kolvatra", "--drives", "/srv/school"}, all, "/srv/school"},
        {{"kolvatra", "--drives=/srv/school"}, all, "/srv/school"},
        {{"kolvatra", "--drives", "/srv/school/../other/"}, all, "/srv/other"},
        {{"kolvatra", "--drives", "/srv/one", "--drives", "/srv/two"}, all, "/srv/one"},
        {{"kolvatra"}, all, "/srv/env"},
        {{"kolvatra"}, environment({{"KOLVATRA_DRIVES", ""}, {"XDG_DATA_HOME", "/srv/xdg"}}), "/srv/xdg/kolvatra/drives"},
        {{"kolvatra"}, environment({{"HOME", "/home/t/"}}), "/home/t/.local/share/kolvatra/drives"},
        {{"kolvatra", "some-file"}, all, "/srv/env"},  // a plain argument is not an option
    };
    for (const auto& c : cases) {
        const CommandLine r = readCommandLine(c.args, c.env);
        EXPECT_EQ(r.action, Action::Run) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.drivesRoot, c.root) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.text, "");
    }
    // A relative folder is taken from the working folder.
    EXPECT_EQ(readCommandLine({"kolvatra", "--drives", "data"}, all).drivesRoot, QDir::current().absoluteFilePath("data"));
}

// An option must be spelled in full: --drive is not taken as short for --drives.
TEST(CommandLine, MissingValuesAndUnknownOptionsAreRefused) {
    const struct {
        QStringList args;
        const char* why;
    } cases[] = {
        {{"kolvatra", "--drives"}, "Missing value after '--drives'."},
        {{"kolvatra", "--drives="}, "Missing value after '--drives'."},
        {{"kolvatra", "--drive", "/srv"}, "Unknown option 'drive'."},
        {{"kolvatra-setup", "-x", "--drives", "/srv"}, "Unknown option 'x'."},
        {{"kolvatra", "--help-all"}, "Unknown option 'help-all'."},
    };
    for (const auto& c : cases) {
        // The environment offers a folder on purpose: a faulty command line must not fall back on
        // it, so the root stays empty.
        const CommandLine r = readCommandLine(c.args, environment({{"KOLVATRA_DRIVES", "/srv/env"}}));
        EXPECT_EQ(r.action, Action::Refuse) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.text, c.why);
        EXPECT_EQ(r.drivesRoot, "");
    }
}

// The name is the last part of the first argument, so /opt/k/kolvatra-setup shows as
// kolvatra-setup. Help wins over a --drives given beside it, and no folder is returned.
TEST(CommandLine, HelpAndVersionNameTheProgramByItsFileName) {
    const QProcessEnvironment env = environment({{"KOLVATRA_DRIVES", "/srv/env"}});
    const struct {
        QStringList args;
        Action action;
        const char* begins;
    } cases[] = {
        {{"kolvatra", "--help"}, Action::ShowHelp, "Usage: kolvatra [options]\nA classroom teaching suite.\n"},
        {{"/opt/k/kolvatra-setup", "-h", "--drives", "/srv"}, Action::ShowHelp, "Usage: kolvatra-setup [options]\n"},
        {{"kolvatra", "--version"}, Action::ShowVersion, "kolvatra " KOLVATRA_VERSION "\n"},
        {{"/opt/k/kolvatra-setup", "-v"}, Action::ShowVersion, "kolvatra-setup " KOLVATRA_VERSION "\n"},
    };
    for (const auto& c : cases) {
        const CommandLine r = readCommandLine(c.args, env, "A classroom teaching suite.");
        const std::string args = c.args.join(' ').toStdString();
        EXPECT_EQ(r.action, c.action) << args;
        // Only the beginning is compared here, because the help text goes on with its options.
        EXPECT_TRUE(r.text.startsWith(c.begins)) << args << "\n" << r.text.toStdString();
        EXPECT_EQ(r.drivesRoot, "") << args;
        // The version text must match in full. The else below belongs to this if, as gtest's
        // macros are built not to capture an else that follows them.
        if (c.action == Action::ShowVersion) EXPECT_EQ(r.text, c.begins);
        else
            for (const char* option : {"--help", "--version", "--drives <DIR>"}) EXPECT_TRUE(r.text.contains(option)) << option;
    }
}
