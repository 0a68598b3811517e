/*
 * Tests the window that pages through the layouts in save.txt and hands the chosen one back
 * through load.txt. Each test fills a temporary directory with ini.txt, save.txt and an empty
 * load.txt, and only then builds Form5 on it, since the form takes its language from there.
 * Buttons are clicked by object name; Command1 pages forward, Command2 back, Command4 loads and
 * Command5 quits. Results are read from the text box, the boxes recorded by FakeDialogs and the
 * bytes of load.txt. Files is declared before the form in each test, so the directory outlives it.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fake_dialogs.h"
#include "storage/data_files.h"
#include "storage/save_line.h"
#include "table/deal_text.h"
#include "ui/windows/form5.h"

// Lets both types be used as columns in the data tables below. The macro has to stand outside any
// namespace, and before the types are first used in addColumn or QFETCH.
Q_DECLARE_METATYPE(ravo::Language)
Q_DECLARE_METATYPE(std::string)

namespace ravo {

namespace {

// A real deal, different for every shift.
std::string dealNumber(int shift)
{
    // Numbers the cards in deal order and rotates the numbers by shift, so each slot still occurs
    // exactly once. Shift 0 gives 1, 2, 3 and so on; shift 1 gives 2, 3, 4 and so on, and the last
    // card wraps round to 1.
    CardGrid<std::int16_t> deck;
    for (int k = 1; k <= kDealtCardCount; ++k)
        deck[cardAtDealIndex(k)] = static_cast<std::int16_t>((k - 1 + shift) % kDealtCardCount + 1);
    return formatDealText(deck);
}

// The files of one opening, in a directory of their own.
struct Files {
    QTemporaryDir dir;
    std::filesystem::path path() const { return dir.path().toStdString(); }

    // ini.txt gets "1" for English and "2" for Russian. load.txt starts with no bytes at all, so a
    // lone line end found there later proves that the form has written it.
    Files(const std::string& saveTxt, Language language)
    {
        write(kIniFile, language == Language::English ? "1\r\n" : "2\r\n");
        write(kSaveFile, saveTxt);
        write(kLoadFile, "");
    }
    void write(const char* name, const std::string& bytes) const
    {
        // Binary mode keeps "\r\n" and the raw name bytes as given on every platform. The stream
        // closes at the end of the function, so the bytes are on file before a form reads them.
        std::ofstream out(path() / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read(const char* name) const
    {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The names run one ahead of the shifts: "second" goes with dealNumber(1), which is what the tests
// expect in load.txt after choosing it.
std::string threeLayouts()
{
    return makeSaveLine(dealNumber(0), "first") + "\r\n" + makeSaveLine(dealNumber(1), "second") + "\r\n" +
           makeSaveLine(dealNumber(2), "third") + "\r\n";
}

QLineEdit* text1(Form5& form) { return form.findChild<QLineEdit*>("Text1"); }
// Gives null if the form has no button of that name. builtAsDesigned checks for this; click()
// relies on the name being right.
QPushButton* button(Form5& form, const char* name) { return form.findChild<QPushButton*>(name); }
void click(Form5& form, const char* name) { QTest::mouseClick(button(form, name), Qt::LeftButton); }

void addLanguages()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

// The texts expected in one language, named by the situation that brings them up and not by their
// wording.
struct Said {
    QString endOfList, startOfList, nothingOnShow, title;
};

// The English wording calls the end of the list the top and its start the bottom. The tests
// compare these texts letter by letter.
Said saidIn(Language language)
{
    if (language == Language::English) return {"This is top", "This is bottom", "ERROR", "Ravo v2.0"};
    return {"Достигнут конец файла", "Достигнуто начало файла", "Нет расклада", "Раво v2.0"};
}

}  // namespace

class Form5Test : public QObject {
    Q_OBJECT
private slots:
    void builtAsDesigned_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Russian") << Language::Russian << "Раво v2.0 - Загрузить расклад"
                                 << QStringList{"Следующий", "Загрузить", "Предыдущий", "Выход"};
        QTest::newRow("English") << Language::English << "Ravo v2.0 - Load"
                                 << QStringList{"Next", "Load", "Previous", "Quit"};
    }
    void builtAsDesigned()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        Files files(threeLayouts(), language);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());

        QCOMPARE(form.objectName(), QString("Form5"));
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(form.language(), language);
        QCOMPARE(form.size(), QSize(418, 143));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The flags hold the window type together with the hints checked above, so the type is
        // masked out before it is compared.
        QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);

        QLineEdit* text = text1(form);
        QVERIFY(text);
        QCOMPARE(text->geometry(), QRect(16, 8, 385, 25));
        QCOMPARE(text->text(), QString());
        const struct {
            const char* name;
            QRect place;
        } buttons[] = {
            {"Command1", {16, 48, 121, 33}},
            {"Command4", {280, 48, 121, 33}},
            {"Command2", {16, 96, 121, 33}},
            {"Command5", {280, 96, 121, 33}},
        };
        QList<QWidget*> controls{text};
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = button(form, buttons[i].name);
            // Stops before a missing button is used, and names it in the failure.
            QVERIFY2(b, buttons[i].name);
            QCOMPARE(b->geometry(), buttons[i].place);
            QCOMPARE(b->text(), captions[i]);
            controls.push_back(b);
        }
        for (QWidget* w : controls) {
            QCOMPARE(w->font().family(), QString("MS Sans Serif"));
            QCOMPARE(w->font().pointSizeF(), 9.75);
            QVERIFY(w->font().bold());
        }

        // The Tab order goes by button number and so differs from the order of the table above.
        // The walk starts at the text box and takes one step per name, so an extra widget in
        // between would fail it.
        const char* order[] = {"Command1", "Command2", "Command4", "Command5"};
        QWidget* w = text;
        for (const char* name : order) {
            w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), QString(name));
        }
    }

    void centredOverItsOwner()
    {
        Files files(threeLayouts(), Language::English);
        testing::FakeDialogs dialogs;
        QWidget owner;
        owner.setGeometry(100, 80, 600, 400);
        owner.show();
        // The frame is only reliable once the window is really on screen, so both windows are
        // awaited before their centres are compared.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        Form5 form(dialogs, files.path(), &owner);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint offset = form.frameGeometry().center() - owner.frameGeometry().center();
        // Leaves room for rounding when sizes are halved: an offset of 1,1 adds up to 2 and
        // passes, 2,1 adds up to 3 and fails.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void emptyFileAnswersEveryButtonWithItsMessage_data() { addLanguages(); }
    // With no layouts, paging forward, paging back and loading each give their own message and
    // leave the window open. Only quitting closes it.
    void emptyFileAnswersEveryButtonWithItsMessage()
    {
        QFETCH(Language, language);
        const Said said = saidIn(language);
        Files files("", language);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();

        click(form, "Command1");
        click(form, "Command2");
        click(form, "Command4");
        QCOMPARE(dialogs.boxes.size(), size_t(3));
        const QString texts[] = {said.endOfList, said.startOfList, said.nothingOnShow};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialogs.boxes[i].text, texts[i]);
            QCOMPARE(dialogs.boxes[i].title, said.title);
            QCOMPARE(dialogs.boxes[i].style, BoxStyle::Plain);
            QCOMPARE(dialogs.boxes[i].language, language);
        }
        QVERIFY(form.isVisible());
        QCOMPARE(text1(form)->text(), QString());

        click(form, "Command5");
        QVERIFY(!form.isVisible());
        // Quitting without a choice writes an empty line, not an empty file.
        QCOMPARE(files.read(kLoadFile), std::string("\r\n"));
    }

    // Walks past both ends of the list and counts the boxes. The form opens before the first
    // layout with nothing on show, so paging back at once is already refused.
    void pagesThroughThreeLayoutsAndLoadsTheOneOnShow()
    {
        Files files(threeLayouts(), Language::English);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();
        // Opening the form leaves load.txt alone; it is written only when the form closes.
        QCOMPARE(files.read(kLoadFile), std::string());

        click(form, "Command2");
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(dialogs.boxes.back().text, QString("This is bottom"));
        QCOMPARE(text1(form)->text(), QString());

        const char* names[] = {"first", "second", "third"};
        for (const char* name : names) {
            click(form, "Command1");
            QCOMPARE(text1(form)->text(), QString(name));
        }
        // Still the one box from before: three steps forward through three layouts are all valid.
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        click(form, "Command1");
        QCOMPARE(dialogs.boxes.size(), size_t(2));
        QCOMPARE(dialogs.boxes.back().text, QString("This is top"));
        // A refused step leaves the last layout on show, so one step back leads to the second.
        QCOMPARE(text1(form)->text(), QString("third"));

        click(form, "Command2");
        QCOMPARE(text1(form)->text(), QString("second"));
        click(form, "Command2");
        // The first of these two clicks reaches "first"; the other runs into the start and brings
        // the third box.
        click(form, "Command2");
        QCOMPARE(dialogs.boxes.back().text, QString("This is bottom"));
        QCOMPARE(text1(form)->text(), QString("first"));
        // Back to "second", so the deal expected in load.txt is dealNumber(1).
        click(form, "Command1");

        click(form, "Command4");
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs.boxes.size(), size_t(3));
        QCOMPARE(files.read(kLoadFile), dealNumber(1) + "\r\n");
    }

    // Command5 gives up the choice even though "first" is on show. This is where it differs from
    // the close box, which hands back the layout on show.
    void quitHandsBackNothingEvenWithALayoutOnShow()
    {
        Files files(threeLayouts(), Language::Russian);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();
        click(form, "Command1");
        click(form, "Command5");
        QVERIFY(!form.isVisible());
        QCOMPARE(files.read(kLoadFile), std::string("\r\n"));
    }

    void closeBoxHandsBackTheLayoutOnShowOrNothing_data()
    {
        QTest::addColumn<int>("nextClicks");
        QTest::addColumn<std::string>("handedBack");
        QTest::newRow("nothing shown") << 0 << std::string("\r\n");
        // Two steps forward from the empty start show the second layout, whose deal has shift 1.
        QTest::newRow("second shown") << 2 << dealNumber(1) + "\r\n";
    }
    void closeBoxHandsBackTheLayoutOnShowOrNothing()
    {
        QFETCH(int, nextClicks);
        QFETCH(std::string, handedBack);
        Files files(threeLayouts(), Language::English);
        testing::FakeDialogs dialogs;
        // The script runs inside dialogs.exec() below and captures by reference, so nextClicks
        // must still be alive then. The cast holds because the only window this test executes is a
        // Form5.
        dialogs.windowScripts.push_back([&](QDialog& shown) {
            auto& form = static_cast<Form5&>(shown);
            for (int i = 0; i < nextClicks; ++i) click(form, "Command1");
            shown.close();
        });
        {
            Form5 form(dialogs, files.path());
            dialogs.exec(form);
            QVERIFY(!form.isVisible());
            QCOMPARE(files.read(kLoadFile), handedBack);
        }
        QCOMPARE(files.read(kLoadFile), handedBack);
        QCOMPARE(dialogs.windows, std::vector<QString>{"Form5"});
    }

    // A plain QDialog is rejected by Escape. Here the key must leave the window open and load.txt
    // unwritten, even with a layout on show.
    void escapeDoesNotClose()
    {
        Files files(threeLayouts(), Language::English);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();
        click(form, "Command1");
        QTest::keyClick(text1(form), Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(files.read(kLoadFile), std::string());
    }

    void f1OpensTheHelpOfItsLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("Russian") << Language::Russian << "ravo.HLP";
        QTest::newRow("English") << Language::English << "ravoe.HLP";
    }
    // F1 is pressed once in the text box and once on a button, because the help must open wherever
    // the focus is. The file depends on the language, the context number does not.
    void f1OpensTheHelpOfItsLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, helpFile);
        Files files(threeLayouts(), language);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();
        QTest::keyClick(text1(form), Qt::Key_F1);
        QTest::keyClick(button(form, "Command4"), Qt::Key_F1);
        QCOMPARE(dialogs.helps.size(), size_t(2));
        for (const auto& help : dialogs.helps) {
            QCOMPARE(help.file, helpFile);
            QCOMPARE(help.context, 1010);
        }
        QVERIFY(form.isVisible());
    }

    // The first line is put together by hand so that the name stands in it as raw single bytes.
    // Its literal is split after \xB9 because a hex escape takes in every hex digit that follows,
    // and would otherwise swallow the 1.
    void russianNamesFromAWindowsSystemShow()
    {
        // "Ёлка №1" as a Russian Windows system writes it.
        Files files(dealNumber(4) + ", \xA8\xEB\xEA\xE0 \xB9" "1, \r\n" + makeSaveLine(dealNumber(5), "Мой, расклад") +
                        "\r\n",
                    Language::Russian);
        testing::FakeDialogs dialogs;
        Form5 form(dialogs, files.path());
        form.show();
        click(form, "Command1");
        QCOMPARE(text1(form)->text(), QString("Ёлка №1"));
        click(form, "Command1");
        // A name is shown only up to its first comma, the character that also separates the parts
        // of a line. The deal in front of it is not affected, as load.txt shows below.
        QCOMPARE(text1(form)->text(), QString("Мой"));
        click(form, "Command4");
        QCOMPARE(files.read(kLoadFile), dealNumber(5) + "\r\n");
    }
};

}  // namespace ravo

QTEST_MAIN(ravo::Form5Test)
#include "form5_test.moc"
