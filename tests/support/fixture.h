#pragma once
// The common test fixture: a fresh application context, a temporary drives root, scripted dialogs, a settable clock, a
// media player double, a recorder for the message pop-up and for the end of the program, and a 15360 x 11520 twips
// screen, the configuration tables at their defaults. Windows left open are unloaded afterwards.
#include "fakemedia.h"
#include "scripteddialogs.h"
#include "suite/appcontext.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TestClock : public plat::Clock {
public:
    QDateTime now() const override { return t; }
    QDateTime t = QDateTime(QDate(2024, 6, 3), QTime(9, 0));
};

class PopupRecorder : public plat::MessagePopup {
public:
    void show(const QString& text) override { shown << text; }
    QStringList shown;
};

class SuiteTest : public ::testing::Test {
public:
    // Unloads the windows a test left open, before the services go back to their defaults. The
    // widget tests' main() sets it; a Core test has no windows.
    static void setWindowCloser(std::function<void()> close);
    // Lets deferred deletions and queued events run.
    static void processEvents();

protected:
    void SetUp() override;
    void TearDown() override;

    // Host path of a Windows path under the temporary drives root.
    QString host(const QString& windowsPath) const;
    // Whole file's bytes (empty when missing).
    QByteArray fileBytes(const QString& windowsPath) const;
    // Record n of a record file.
    QByteArray record(const QString& windowsPath, int recordLength, int n) const;
    void writeFile(const QString& windowsPath, const QByteArray& bytes) const;
    void makeDirs(const QString& windowsPath) const;
    void setScreenTwips(double width, double height);
    // The boxes said since `dialogs->asked` was cleared are one, `start` then why: the file held
    // by another copy (what a save says while another copy holds its file).
    ::testing::AssertionResult saidInUseOnly(const QString& start) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // Built per test the way main() builds the program's; it is the current context meanwhile.
    std::unique_ptr<AppContext> context;
    std::shared_ptr<ScriptedDialogs> dialogs;
    std::shared_ptr<TestClock> clock;
    std::shared_ptr<PopupRecorder> popup;
    std::shared_ptr<FakeMediaPlayers> media;
    int endedWith = -1000;  // exit code passed to the end-of-program seam
    QSizeF screen{15360, 11520};
};

// A file's lock as another copy of the suite holds it: an open file of its own, which this
// process's locks know nothing of (and so never join). Taken at once or not at all.
class AnotherCopysLock {
public:
    explicit AnotherCopysLock(const QString& hostPath);
    ~AnotherCopysLock();
    AnotherCopysLock(const AnotherCopysLock&) = delete;
    AnotherCopysLock& operator=(const AnotherCopysLock&) = delete;
    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

// Bytes of every value class, the undefined Windows-1252 ones included: a record decoded from
// them and encoded again must give them back whole.
QByteArray patternedBytes(int length);
