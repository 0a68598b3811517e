// A data folder asked for that cannot hold the game's files: the main
// window names the folder and why, once, in place of each file's problem,
// and a failed save names the folder too.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "scripted_random.h"
#include "suit_by_suit.h"
#include "ui/toolkit/data_dir_text.h"
#include "ui/windows/form2.h"

using namespace ravo;
using namespace ravo::testing;

// Checks what the player is told when the data folder cannot be used. The first test drives a
// whole Form2 with scripted dialogs and counts the boxes it raises, so its steps depend on their
// order: the fault is reported, the window shown, the language changed, a deal made and a save
// tried. The other tests need no window and call dataDirProblemText and dataDirProblemLine
// directly, comparing the wording for a box with the line for standard error.
class DataDirBoxTest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;

private slots:
    void theFolderAndWhyAreSaidOnceAndASaveNamesTheFolder()
    {
        // A regular file where the folder should be, as main() hands it over.
        const std::string asked = (scratch.filePath("file") + "/deals").toStdString();
        // Once this empty file exists, the folder asked for, file/deals, has a regular file as its
        // parent, so no directory can be made there.
        QFile file(scratch.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FakeDialogs dialogs;
        ScriptedRandom random;
        Form2 window(dialogs, random, asked);
        // The window is told the fault and does not have to find it. The result carries the part
        // of the path to blame, here the parent file and not the folder asked for, and the message
        // must hold both.
        window.dataDirUnusable(asked, {DataDirFault::NotAFolder, scratch.filePath("file").toStdString()});
        window.showCentred();

        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(dialogs.boxes[0].text,
                 QString("Папка %1 не годится для файлов игры: %2 — не папка. Язык и расклады не сохранятся; "
                         "играть можно как обычно.")
                     .arg(QString::fromStdString(asked), scratch.filePath("file")));

        // Nothing more about the files that follow from it.
        window.action("ig8")->trigger();
        // The slots are scripted before ig1, which draws the new deal from this random source.
        random.restart(suitBySuitSlots());
        window.action("ig1")->trigger();
        // Still the one box from the start: neither the change of language nor the new deal has
        // added another.
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        // The name has to be waiting before ig2 is triggered, because the save asks for it at
        // once. This second box is in English, since ig8 has changed the language by then.
        dialogs.typed = {"lost"};
        window.action("ig2")->trigger();
        QCOMPARE(dialogs.boxes.size(), size_t(2));
        QCOMPARE(dialogs.boxes[1].text, QString("The deal could not be saved: the folder %1 cannot hold the game's files.")
                                            .arg(QString::fromStdString(asked)));
        // The answer is put in place before close(), so that a question asked on closing does not
        // find the script empty.
        dialogs.answers = {BoxAnswer::Yes};
        window.close();
    }

    void everyReasonNamesTheFolderAndThePartAtFault_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        // Stores the fault as an int, a type that a test column takes as it stands; the test casts
        // it back to DataDirFault.
        auto row = [](const char* name, DataDirFault fault, const char* english, const char* russian) {
            QTest::newRow(name) << int(fault) << QString(english) << QString(russian);
        };
        row("not a folder", DataDirFault::NotAFolder, "/srv/part is not a folder", "/srv/part — не папка");
        row("link to nothing", DataDirFault::LinkToNothing, "/srv/part is a link that leads to no folder",
            "/srv/part — ссылка, которая не ведёт к папке");
        // The two faults of length name no part of the path, unlike the other rows, although the
        // test hands /srv/part in for them as well.
        row("name part too long", DataDirFault::NameTooLong, "a part of its name is longer than the system allows",
            "часть её имени длиннее, чем допускает система");
        row("path too long", DataDirFault::PathTooLong, "its name is longer than the system allows",
            "её имя длиннее, чем допускает система");
        row("no permission", DataDirFault::NoPermission, "there is no permission to write in /srv/part",
            "нет прав на запись в /srv/part");
        row("no entry", DataDirFault::NoEntry, "there is no permission to enter /srv/part", "нет прав на вход в /srv/part");
        row("read-only", DataDirFault::ReadOnly, "/srv/part is on a read-only file system",
            "/srv/part — на файловой системе только для чтения");
        row("takes no files", DataDirFault::TakesNoFiles, "no files can be made in /srv/part",
            "в /srv/part нельзя создавать файлы");
        row("cannot create", DataDirFault::CannotCreate, "/srv/part could not be made", "папку /srv/part не удалось создать");
    }
    void everyReasonNamesTheFolderAndThePartAtFault()
    {
        QFETCH(int, fault);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // The part at fault differs from the folder asked for, /srv/part/ravo, so a text that
        // mixed the two up would not match.
        const DataDirResult why{DataDirFault(fault), "/srv/part"};
        QCOMPARE(dataDirProblemText("/srv/part/ravo", why, Language::English),
                 QString("The folder /srv/part/ravo cannot hold the game's files: %1. Neither the language nor the "
                         "layouts will be kept; the game can still be played.")
                     .arg(english));
        QCOMPARE(dataDirProblemText("/srv/part/ravo", why, Language::Russian),
                 QString("Папка /srv/part/ravo не годится для файлов игры: %1. Язык и расклады не сохранятся; играть "
                         "можно как обычно.")
                     .arg(russian));
        // For a name this short the line is the box's text with a prefix and a line end; a long
        // name makes the two differ.
        QCOMPARE(QString::fromStdString(dataDirProblemLine("/srv/part/ravo", why, Language::English)),
                 "ravo: " + dataDirProblemText("/srv/part/ravo", why, Language::English) + "\n");
    }

    // A path has no blank to break a box's line at: a long one is cut in
    // the middle there, and given whole on standard error, its bytes as they are.
    void aLongOrNonUtf8NameIsWholeOnStandardErrorOnly()
    {
        // The name is 309 bytes long: 5 before the run of letters, 300 in it and 4 after.
        const std::string longName = "/srv/" + std::string(300, 'n') + "/end";
        const DataDirResult why{DataDirFault::NameTooLong, longName};
        const QString box = dataDirProblemText(longName, why, Language::English);
        QVERIFY2(!box.contains(QString::fromStdString(longName)), qPrintable(box));
        QVERIFY(box.contains("/srv/nnn"));
        QVERIFY(box.contains(QString("nnn/end")));
        // U+2026 is the ellipsis that stands where the middle was cut out; the checks above want
        // both ends of the name kept.
        QVERIFY(box.contains(QChar(0x2026)));
        QVERIFY(dataDirProblemLine(longName, why, Language::English).find(longName) != std::string::npos);

        // The bytes FF and FE never occur in UTF-8, so in a QString each becomes the replacement
        // character U+FFFD. The line for standard error is a std::string and must still hold the
        // two original bytes.
        const std::string odd = "/tmp/\xff\xfe";
        const DataDirResult noEntry{DataDirFault::NoEntry, odd};
        QVERIFY(dataDirProblemText(odd, noEntry, Language::English).contains(QString("/tmp/\uFFFD\uFFFD")));
        QVERIFY(dataDirProblemLine(odd, noEntry, Language::English).find(odd) != std::string::npos);
    }
};

QTEST_MAIN(DataDirBoxTest)
#include "data_dir_box_test.moc"
