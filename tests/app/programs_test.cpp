#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Ran {
    bool finished = false;
    int status = -1;
    QString out, err;
};

// Runs a program with the drives root of the environment set to `root`.
Ran run(const char* program, const QStringList& args, const QString& root) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOLVATRA_DRIVES", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(program), args);
    Ran r;
    r.finished = p.waitForFinished(30000);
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
    } cases[] = {
        {{"--drives"}, "Missing value after '--drives'."},
        {{"--drives="}, "Missing value after '--drives'."},
        {{"--dirves", "/srv"}, "Unknown option 'dirves'."},
    };
    for (const Program& p : kPrograms)
        for (const auto& c : cases) {
            const Ran r = run(p.path, c.args, root.path());
            ASSERT_TRUE(r.finished) << p.name << " " << c.args.join(' ').toStdString();
            EXPECT_EQ(r.status, 2) << p.name;
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(p.name) + ": " + c.why + "\n")) << r.err.toStdString();
            EXPECT_EQ(r.out, "");
        }
    EXPECT_TRUE(QDir(root.path()).isEmpty());
}
