/*
 * Keeps posted jobs in a list under a mutex and runs them in batches on the owning thread.
 */
#include "ui/toolkit/window_thread_mail.h"

#include <utility>

namespace ravo {

void WindowThreadMail::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void WindowThreadMail::runPosted()
{
    std::vector<std::function<void()>> jobs;
    {
        const std::lock_guard lock(mutex_);
        jobs.swap(jobs_);
    }
    // Run with the mutex released, so a job may itself post another.
    for (const std::function<void()>& job : jobs) job();
}

}  // namespace ravo
