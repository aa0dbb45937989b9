/*
 * Starts the built executables as child processes and judges them from outside, by exit status,
 * standard output and standard error. The tests go through run(), which fixes the child's
 * environment and waits for it, and loop over kPrograms to hold the programs to the same wording.
 * A temporary directory serves as the drives root; that it is still empty at the end shows the
 * command line was answered before anything was made there.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Ran {
    // To be checked before status: after a failed start or a kill the exit code says nothing about
    // the program's own answer.
    bool finished = false;
    int status = -1;
    QString out, err;
};

enum class Screen { Offscreen, None };

// Runs a program with the drives root of the environment set to `root`; Screen::None as on a
// machine without a display, where making the application object aborts.
Ran run(const char* program, const QStringList& args, const QString& root, Screen screen = Screen::Offscreen) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOLVATRA_DRIVES", root);
    if (screen == Screen::Offscreen) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        // An inherited QT_QPA_PLATFORM could still give the child a platform needing no display,
        // and either of the other two could lead it to the tester's own screen.
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(v);
    }
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(program), args);
    Ran r;
    r.finished = p.waitForFinished(30000);
    // The second wait lets the killed child end before its output is read and p is destroyed.
    if (!r.finished) p.kill(), p.waitForFinished();
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

struct Program {
    const char* path;
    const char* name;
};
// The names are also expected output: they begin the version line and the error line, and stand in
// the usage line.
const Program kPrograms[] = {
    {KOLVATRA_EXE, "kolvatra"}, {KOLVATRA_SETUP_EXE, "kolvatra-setup"}, {TORNQUIL_EXE, "tornquil"}};
} // namespace

TEST(Programs, HelpAndVersionPrintOnStandardOutput) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const Program& p : kPrograms) {
        Ran help = run(p.path, {"--help"}, root.path());
        ASSERT_TRUE(help.finished) << p.name;
        EXPECT_EQ(help.status, 0) << p.name;
        EXPECT_TRUE(help.out.startsWith(QString("Usage: %1 [options]\n").arg(p.name))) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("--drives <DIR>")) << help.out.toStdString();

        Ran version = run(p.path, {"--version"}, root.path());
        ASSERT_TRUE(version.finished) << p.name;
        EXPECT_EQ(version.status, 0) << p.name;
        EXPECT_EQ(version.out, QString::fromLatin1(p.name) + " " KOLVATRA_VERSION "\n");
    }
    // Nothing was prepared or started.
    EXPECT_TRUE(QDir(root.path()).isEmpty());
}

TEST(Programs, ABadCommandLineEndsWithStatusTwoBeforeAnythingStarts) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const struct {
        QStringList args;
        const char* why;
        bool windowed;  // Qt's own options: only the programs with windows take them
    } cases[] = {
        {{"--drives"}, "Missing value after '--drives'.", false},
        {{"--drives="}, "Missing value after '--drives'.", false},
        {{"--dirves", "/srv"}, "Unknown option 'dirves'.", false},
        {{"--bogus"}, "Unknown option 'bogus'.", false},
        {{"-platform", "offscreen", "--bogus"}, "Unknown option 'bogus'.", true},
        {{"--style=Fusion", "-x"}, "Unknown option 'x'.", true},
    };
    // Three programs, two screens and six cases, less the two windowed cases on both screens for
    // kolvatra-setup, make 32 runs. Status 2 without a display shows that the arguments are judged
    // before the application object is made, which would abort there.
    for (const Program& p : kPrograms)
        for (const Screen screen : {Screen::Offscreen, Screen::None})
            for (const auto& c : cases) {
                if (c.windowed && QString::fromLatin1(p.name) == "kolvatra-setup") continue;
                const std::string what = std::string(p.name) + " " + c.args.join(' ').toStdString() +
                                         (screen == Screen::None ? " without a display" : "");
                const Ran r = run(p.path, c.args, root.path(), screen);
                ASSERT_TRUE(r.finished) << what;
                EXPECT_EQ(r.status, 2) << what;
                EXPECT_TRUE(r.err.contains(QString::fromLatin1(p.name) + ": " + c.why + "\n")) << what << "\n" << r.err.toStdString();
                EXPECT_EQ(r.out, "") << what;
            }
    EXPECT_TRUE(QDir(root.path()).isEmpty());
}
