#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

namespace ravo {

// Hands work from a search's thread to the thread this object lives on.
// Qt's event queue orders the two threads, but out of sight of the thread
// sanitizer (the toolkit is not built with it): what a worker built could
// not then be told from a race. So the work goes through a mutex of our
// own, and only a wake-up goes through the queue, posted by name, carrying
// nothing the worker built.
class WindowThreadMail : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // From any thread: `job` runs on this object's thread, in the order posted.
    void post(std::function<void()> job);

private slots:
    void runPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace ravo
