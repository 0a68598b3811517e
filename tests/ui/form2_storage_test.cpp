// The main window when a data file cannot be used: it says which file and
// what that means, once, and a chosen layout is laid out all the same.
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "form2_case.h"
#include "form2_fixture.h"
#include "table/slots.h"
#include "ui/windows/form5.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// A box counts once if its text has the file's name followed directly by a colon. The colon
// matters: the refusal to save, "save.txt in the current folder is not a regular file", names the
// file without one and so is not counted.
int boxesNaming(const FakeDialogs& dialogs, const QString& file)
{
    int count = 0;
    for (const auto& box : dialogs.boxes) count += box.text.contains(file + ":") ? 1 : 0;
    return count;
}

}  // namespace

class Form2StorageTest : public Form2Case {
    Q_OBJECT

private slots:
    // Saves one deal, puts another on the table and then loads the saved one while load.txt cannot
    // be written. The table is compared with the saved deal, so the check does not rest on what
    // load.txt holds.
    void aLoadWhoseHandOverFailsStillLaysTheDealOutAndSaysSoOnce()
    {
        const std::vector<int> other = otherSlots();
        h->open();
        h->deal(other);
        h->dialogs.typed = {"chosen"};
        h->window->action("ig2")->trigger();
        h->deal();
        // Nothing has complained of load.txt so far, so the single box counted at the end must
        // come from the rounds below.
        QCOMPARE(boxesNaming(h->dialogs, "load.txt"), 0);

        // load.txt becomes a directory behind the game's back.
        QFile::remove(h->file("load.txt"));
        // mkdir fails while a file of that name exists, hence the removal just before.
        QVERIFY(QDir(h->dir->path()).mkdir("load.txt"));
        // Two rounds, because the second load must lay the deal out again without a second
        // warning. The new game that ends each round clears the chosen deal off the table, so
        // round two cannot pass on what round one left there.
        for (int round = 0; round < 2; ++round) {
            // Queued before ig3 is triggered, since the script acts on the window that ig3 opens:
            // Command1 brings the first layout on show, Command4 loads it.
            h->dialogs.windowScripts.push_back([](QDialog& d) {
                press(d, "Command1");
                press(d, "Command4");
            });
            h->window->action("ig3")->trigger();
            QVERIFY(tableShowsDeal(h->window->model(), other));
            h->window->action("ig1")->trigger();
        }
        QCOMPARE(boxesNaming(h->dialogs, "load.txt"), 1);
        bool said = false;
        for (const auto& box : h->dialogs.boxes)
            said = said || box.text.contains("выбранный для загрузки расклад всё равно раскладывается");
        QVERIFY(said);
    }

    void onlyTheFileInTheWayIsNamedWithItsOwnConsequence_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("consequence");
        QTest::newRow("save1.txt") << "save1.txt" << "последний новый расклад в нём не сохранится";
        QTest::newRow("save.txt") << "save.txt" << "расклады нельзя ни сохранить, ни загрузить";
        QTest::newRow("load.txt") << "load.txt" << "выбранный для загрузки расклад всё равно раскладывается";
        QTest::newRow("ini.txt") << "ini.txt" << "выбор языка не запомнится";
    }
    void onlyTheFileInTheWayIsNamedWithItsOwnConsequence()
    {
        QFETCH(QString, file);
        QFETCH(QString, consequence);
        writeFile(h->file("save.txt"), "");
        if (file == "ini.txt") {
            // A named pipe is not a regular file either. An ordinary blocking open for reading
            // would wait for a writer, so a game that opened ini.txt before looking at its type
            // would hang here.
            QVERIFY(::mkfifo(h->file("ini.txt").toLocal8Bit().constData(), 0644) == 0);
        } else {
            QFile::remove(h->file(file.toLatin1().constData()));
            QVERIFY(QDir(h->dir->path()).mkdir(file));
        }
        h->open();
        // Switches to English after the start. The one box is still expected in Russian, while the
        // answers to saving further down are in English.
        h->window->action("ig8")->trigger();
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        const QString text = h->dialogs.boxes[0].text;
        // Exactly one of the four names may appear with a colon.
        for (const char* other : {"ini.txt", "save1.txt", "save.txt", "load.txt"})
            QCOMPARE(text.contains(QString(other) + ":"), file == other);
        QVERIFY(text.contains(file + ": это не обычный файл, и игра его не трогает; " + consequence + "."));
        // Emptied so that the last count covers only the deal and the save that follow.
        h->dialogs.boxes.clear();
        h->deal();
        h->dialogs.typed = {"after"};
        h->window->action("ig2")->trigger();
        // Only a blocked save.txt stops a deal from being saved; with any of the other three in
        // the way the save still succeeds.
        if (file == "save.txt") {
            QCOMPARE(h->lastBox(),
                     QString("The deal could not be saved: save.txt in the current folder is not a regular file."));
        } else {
            QCOMPARE(h->lastBox(), QString("Save OK"));
        }
        QCOMPARE(boxesNaming(h->dialogs, file), 0);  // said once only
    }
};

QTEST_MAIN(Form2StorageTest)
#include "form2_storage_test.moc"
