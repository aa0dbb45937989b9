#pragma once
// A call that might wait for ever on a pipe (a named pipe where a file should be), run so that a
// test reports the wait instead of hanging.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs the call on a thread of its own: false when it is still waiting after five seconds on
// the pipe at `pipe`, which is then opened and closed until the call gives up.
inline bool doneSoon(const std::function<void()>& call, const QString& pipe) {
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread t([&] {
        call();
        finished.set_value();
    });
    const bool soon = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fd >= 0) ::close(fd);
    }
    t.join();
    return soon;
}

// For a call that must stay on this thread (a window's, a player's): five seconds after it starts, opens and closes the pipe until stopped, so that a window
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

// What may stand where a file should be and is none: a pipe, a folder, a link out of the drive
// (to `outside`, a file of someone else's), with the words that say it before the file's path.
struct NotAFile {
    const char* name;
    std::function<bool(const QString& hostPath)> put;
    const char* said;
};
inline std::vector<NotAFile> notAFile(const QString& outside) {
    return {
        {"a pipe", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0644) == 0; }, "A pipe stands at "},
        {"a folder", [](const QString& at) { return QDir().mkdir(at); }, "A folder stands at "},
        {"a link out of the drive", [outside](const QString& at) { return QFile::link(outside, at); },
         "The path leads outside its drive: "},
    };
}
// Takes away what stands at a host path, whatever it is.
inline void takeAway(const QString& at) {
    if (QFileInfo(at).isDir() && !QFileInfo(at).isSymLink()) QDir(at).removeRecursively();
    else QFile::remove(at);
}

// Someone else's file outside the drives root, for a link out of the drive to lead to: written
// into `dir` under `name`; its path, or empty when it could not be written.
inline QString writtenOutside(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return f.fileName();
}
