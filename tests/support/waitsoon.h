#pragma once
// A call that might wait for ever on a pipe (a named pipe where a file should be), run so that a
// test reports the wait instead of hanging.
#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <thread>
#include <unistd.h>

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
