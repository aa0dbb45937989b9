// A named pipe where a record file should be (a mistake of a copy tool, or mischief): the window
// goes on answering the user's keys and, when the word is saved, says what stands there, instead
// of freezing for ever on the first key typed.
#include "dictionary/dictsupport.h"
#include "platform/drivepaths.h"
#include "userhand.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace plat;

namespace {
// Five seconds after it starts, opens and closes the pipe until stopped, so that a window
// waiting on it comes back; released() says whether it had to.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe) : m_pipe(QFile::encodeName(pipe)), m_thread([this] { run(); }) {}
    ~PipeWatch() {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool released() const { return m_released; }

private:
    void run() {
        std::unique_lock<std::mutex> hold(m_mutex);
        if (m_wake.wait_for(hold, std::chrono::seconds(5), [this] { return m_stop; })) return;
        while (!m_stop) {
            m_released = true;
            const int fd = ::open(m_pipe.constData(), O_RDWR | O_NONBLOCK);
            m_wake.wait_for(hold, std::chrono::milliseconds(100), [this] { return m_stop; });
            if (fd >= 0) ::close(fd);
        }
    }
    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_released = false;
    std::thread m_thread;
};

class PipesJourney : public JourneyTest {};
} // namespace

TEST_F(PipesJourney, APipeWhereTheDictionarysLetterFileShouldBeIsToldAndTheWindowKeepsAnswering) {
    const QString pipe = hostPath(letterFile(u'e'));
    ASSERT_FALSE(pipe.isEmpty());
    makeDirs(kLetterFolder);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    click(QStringLiteral("DICTIONARY"));
    QWidget* dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    {
        const PipeWatch watch(pipe);
        click(QStringLiteral("Headword"));
        type(QStringLiteral("egg"));
        willAnswer(QStringLiteral("Yes"));  // save the word not found
        click(QStringLiteral("Search"));
        EXPECT_FALSE(watch.released()) << "the window waited on the pipe";
    }
    QStringList told = popup->shown;
    told += dialogs->messages();
    // Named as the user knows the file, never by the machine's own folder.
    EXPECT_TRUE(told.join(u'|').contains(QStringLiteral("A pipe stands at %1").arg(letterFile(u'e')))) << told.join(u'|').toStdString();
    EXPECT_FALSE(told.join(u'|').contains(pipe)) << told.join(u'|').toStdString();
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("egg"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
}
