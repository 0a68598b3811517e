// Two games on one data folder, as when the player opens the game twice:
// each lays out what its own load dialog chose, and the scratch files stay
// while any of them runs.
#include <QAction>
#include <QTest>
#include <memory>

#include "form2_fixture.h"
#include "table/deal_text.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

std::string dealTextOf(const std::vector<int>& order)
{
    CardGrid<std::int16_t> deck;
    forEachDealtCard([&](CardId c) { deck[c] = static_cast<std::int16_t>(order[dealIndex(c) - 1]); });
    return formatDealText(deck);
}

}  // namespace

class SharedFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Between this game's dialog writing load.txt and the game reading it
    // back, another game's dialog in the folder may write its own choice,
    // or empty the file as it opens.
    void theDealOfTheGamesOwnDialogIsLaidOut_data()
    {
        QTest::addColumn<QByteArray>("loadTxtAfterwards");
        QTest::newRow("another game's choice") << QByteArray((dealTextOf(rotatedSlots()) + "\r\n").c_str());
        QTest::newRow("another game's Quit") << QByteArray("\r\n");
        QTest::newRow("another game's dialog opening") << QByteArray();
    }
    void theDealOfTheGamesOwnDialogIsLaidOut()
    {
        QFETCH(QByteArray, loadTxtAfterwards);
        Form2Harness h;
        const std::vector<int> chosen = otherSlots();
        h.open();
        h.deal(chosen);
        h.dialogs.typed = {"chosen"};
        h.window->action("ig2")->trigger();
        h.deal();
        h.dialogs.windowScripts.push_back([&](QDialog& d) {
            press(d, "Command1");
            press(d, "Command4");
            QVERIFY(!d.isVisible());
            writeFile(h.file("load.txt"), loadTxtAfterwards);
        });
        h.window->action("ig3")->trigger();
        QVERIFY(tableShowsDeal(h.window->model(), chosen));
        QCOMPARE(h.window->model().dealText, dealTextOf(chosen));
        h.quit();
    }

    // The second window started on the first one's folder: the first one's
    // deal stays, the last to deal is in save1.txt, and the files stay
    // until both windows have quit.
    void twoWindowsShareTheScratchFilesUntilTheLastQuits()
    {
        Form2Harness first;
        first.open();
        first.deal(otherSlots());
        const QByteArray firstDeal = readAll(first.file("save1.txt"));
        QCOMPARE(firstDeal, QByteArray((dealTextOf(otherSlots()) + "\r\n").c_str()));
        Form2Harness second;
        second.open(first.dir->path());
        QCOMPARE(readAll(first.file("save1.txt")), firstDeal);
        second.deal(rotatedSlots());
        const QByteArray secondDeal((dealTextOf(rotatedSlots()) + "\r\n").c_str());
        QCOMPARE(readAll(first.file("save1.txt")), secondDeal);
        first.quit();
        QCOMPARE(readAll(first.file("save1.txt")), secondDeal);
        QVERIFY(QFile::exists(first.file("load.txt")));
        second.quit();
        QVERIFY(!QFile::exists(first.file("save1.txt")));
        QVERIFY(!QFile::exists(first.file("load.txt")));
    }
};

QTEST_MAIN(SharedFolderTest)
#include "shared_folder_test.moc"
