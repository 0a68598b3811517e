#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <numeric>
#include <thread>
#include <vector>

#include "ui/toolkit/window_thread_mail.h"

using namespace ravo;

class WindowThreadMailTest : public QObject {
    Q_OBJECT

private slots:
    // What a search's thread builds reaches the window's thread whole, in
    // order. The window's thread is kept busy, as a test's wait loop keeps
    // it, so that posted events run without it sleeping on the queue: the
    // case in which the thread sanitizer saw a race in work passed through
    // the toolkit's queue alone.
    void jobsFromAnotherThreadRunHereInTheOrderPosted()
    {
        constexpr int kJobs = 300;
        WindowThreadMail mail;
        const std::thread::id here = std::this_thread::get_id();
        std::vector<int> arrived;
        bool allHere = true;
        std::thread worker([&] {
            for (int k = 0; k < kJobs; ++k) {
                const std::vector<int> built(64, k);
                mail.post([&, built] {
                    allHere = allHere && std::this_thread::get_id() == here;
                    arrived.push_back(std::accumulate(built.begin(), built.end(), 0) / 64);
                });
            }
        });
        QElapsedTimer waited;
        waited.start();
        while (arrived.size() < kJobs && waited.elapsed() < 20000) QCoreApplication::sendPostedEvents();
        worker.join();
        QCoreApplication::sendPostedEvents();
        std::vector<int> expected(kJobs);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(arrived, expected);
        QVERIFY(allHere);
    }
};

QTEST_GUILESS_MAIN(WindowThreadMailTest)
#include "window_thread_mail_test.moc"
