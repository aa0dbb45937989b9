/*
 * Gives each test a world of its own: an application context, a temporary drives root and a set of
 * service doubles. SetUp() hands the doubles to the platform layer as shared pointers, so a test
 * can steer or read the same objects the program uses. The helpers take Windows paths and go
 * through host(), so they depend on the root SetUp() has set. TearDown() undoes this in an order
 * that matters: windows first, then services, the context last.
 */
#include "fixture.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// One closer serves every test of the program. As a function's static it is built on first use, so
// it can be set before any fixture exists.
std::function<void()>& windowCloser() {
    static std::function<void()> close;
    return close;
}
} // namespace

void SuiteTest::setWindowCloser(std::function<void()> close) { windowCloser() = std::move(close); }

void SuiteTest::SetUp() {
    context = std::make_unique<AppContext>();
    m_dir = std::make_unique<QTemporaryDir>();
    // On failure this leaves SetUp() before the drives root is pointed at a folder that does not
    // exist.
    ASSERT_TRUE(m_dir->isValid());
    plat::setDrivesRoot(m_dir->path());
    QDir(m_dir->path()).mkpath(QStringLiteral("c"));
    plat::setCurrentDrive(QStringLiteral("C:"));
    plat::setCurrentFolder(QStringLiteral("C:\\"));
    dialogs = std::make_shared<ScriptedDialogs>();
    clock = std::make_shared<TestClock>();
    popup = std::make_shared<PopupRecorder>();
    media = std::make_shared<FakeMediaPlayers>();
    plat::Services s;
    s.dialogs = dialogs;
    s.clock = clock;
    s.popup = popup;
    s.mediaPlayers = media->maker();
    // This and the screen function capture the fixture, so they must not outlive it;
    // resetServices() in TearDown() comes before the fixture is destroyed.
    s.endProgram = [this](int code) { endedWith = code; };
    // Reads `screen` at each call, so setScreenTwips() takes effect in mid-test without installing
    // the services again.
    s.screenTwips = [this] { return screen; };
    s.fontFamilies = [] { return QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}; };
    plat::installServices(s);
}

::testing::AssertionResult SuiteTest::saidInUseOnly(const QString& start) const {
    // Exactly one message must have been said: a second box fails the check even if the first one
    // matches. The failure lists all of them, parted by |.
    const QStringList said = dialogs->messages();
    if (said.size() == 1 && said[0].startsWith(start) &&
        said[0].endsWith(QStringLiteral("is in use by another copy of the suite; try again")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "said: " << said.join(u'|').toStdString();
}

// The windows close while the services and the context are still there for their unload code, and
// the events run next so that deferred deletions finish before either goes. The values set to -1
// are kept outside the fixture and would otherwise reach the next test.
void SuiteTest::TearDown() {
    if (windowCloser()) windowCloser()();
    processEvents();
    plat::resetServices();
    plat::setFreeDiskBytes(-1);
    plat::setLockWait(-1);
    context.reset();
}

void SuiteTest::processEvents() {
    // Outside a running event loop processEvents() does not deliver deferred deletions, so they
    // are sent by name first. Handling one event may post another, hence three rounds; a longer
    // chain is not followed to its end.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString SuiteTest::host(const QString& w) const { return plat::hostPath(w); }

QByteArray SuiteTest::fileBytes(const QString& w) const {
    QFile f(host(w));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// An empty result also stands for a file that could not be opened with this record length.
QByteArray SuiteTest::record(const QString& w, int len, int n) const {
    plat::RecordFile f;
    if (!f.open(w, len)) return {};
    return f.read(n);
}

// Missing parent folders are made and an existing file is replaced whole. The bytes are flushed
// when `f` closes at the end, so the file can be read as soon as this returns.
void SuiteTest::writeFile(const QString& w, const QByteArray& bytes) const {
    const QString h = host(w);
    QDir().mkpath(QFileInfo(h).path());
    QFile f(h);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void SuiteTest::makeDirs(const QString& w) const { QDir().mkpath(host(w)); }

void SuiteTest::setScreenTwips(double width, double height) { screen = QSizeF(width, height); }

// Byte i is (37 * i + 11) mod 256: 11, 48, 85, and at i = 7, 270 wraps to 14. As 37 is odd, any
// 256 bytes in a row hold each value once.
QByteArray patternedBytes(int length) {
    QByteArray b(length, '\0');
    for (int i = 0; i < length; ++i) b[i] = char((i * 37 + 11) & 0xff);
    return b;
}

// flock() ties the lock to this open file, so it conflicts with another open of the same file even
// within one process. The file must exist, as nothing here creates it; if the open or the lock
// fails, locked() is false.
AnotherCopysLock::AnotherCopysLock(const QString& hostPath) : m_fd(::open(QFile::encodeName(hostPath).constData(), O_RDWR)) {
    m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

AnotherCopysLock::~AnotherCopysLock() {
    if (m_fd >= 0) ::close(m_fd);
}
