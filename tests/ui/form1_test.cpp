/*
 * Tests the splash window: its title and language, its layout, and the screen test that either
 * opens the main window or shows a warning. Splash builds a Form1 on fake dialogs, a counter in
 * place of the main window and a made-up screen size, so that each outcome can be read from plain
 * fields. The language comes from ini.txt in the current directory, so the fixture enters a fresh
 * directory before each test, and a test that needs the file writes it before building the window.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "fake_dialogs.h"
#include "storage/line_file.h"
#include "ui/toolkit/svg_picture.h"
#include "ui/toolkit/texts.h"
#include "ui/windows/form1.h"
#include "ui/windows/screen_check.h"

namespace ravo {

namespace {

enum class Trigger { Letter, Digit, Space, Enter, Escape, Click, Tick };

// A splash in a scratch current directory, with a screen of a chosen size
// and a record of whether the main window was asked for.
struct Splash {
    explicit Splash(QSize screen = {1024, 768}) : screenSize(screen)
    {
        // Both callbacks capture this, so a Splash has to stay at the address it was built at.
        // form is still null while Form1's constructor runs: the first callback may be called only
        // after this assignment.
        form = std::make_unique<Form1>(
            dialogs,
            [this] {
                ++mainOpened;
                splashVisibleWhenMainOpened = form->isVisible();
            },
            [this] { return screenSize; });
        ended = std::make_unique<QSignalSpy>(form.get(), &Form1::ended);
        form->show();
    }

    QTimer* timer() const { return form->findChild<QTimer*>(QStringLiteral("Timer1")); }
    SvgPicture* picture() const { return form->findChild<SvgPicture*>(QStringLiteral("Image1")); }

    void fire(Trigger trigger)
    {
        switch (trigger) {
        case Trigger::Letter: QTest::keyClick(form.get(), Qt::Key_A); break;
        case Trigger::Digit: QTest::keyClick(form.get(), Qt::Key_7); break;
        case Trigger::Space: QTest::keyClick(form.get(), Qt::Key_Space); break;
        case Trigger::Enter: QTest::keyClick(form.get(), Qt::Key_Return); break;
        case Trigger::Escape: QTest::keyClick(form.get(), Qt::Key_Escape); break;
        case Trigger::Click: QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(200, 150)); break;
        case Trigger::Tick:
            timer()->setInterval(20);  // the real tick, only sooner
            // Runs the event loop until the tick has hidden the window, or until the macro's
            // timeout.
            QTRY_VERIFY(!form->isVisible());
            break;
        }
    }

    // dialogs and screenSize stand before form so that they outlive it, as members are destroyed
    // in reverse order; the spy stands last and goes first.
    testing::FakeDialogs dialogs;
    QSize screenSize;
    int mainOpened = 0;
    bool splashVisibleWhenMainOpened = false;
    std::unique_ptr<Form1> form;
    std::unique_ptr<QSignalSpy> ended;
};

// The warning box is modal: events go on while it is open.
class SlowBoxDialogs : public testing::FakeDialogs {
public:
    // Looks at the timer as the box opens, then sends the owner a key and lets events run for 100
    // ms before the box is recorded. A second warning set off in that time would add a box of its
    // own, so the count in boxes gives it away.
    BoxAnswer message(QWidget* owner, const QString& text, const QString& title, BoxStyle style,
                      Language language) override
    {
        timerRunningWhileOpen = timer && timer->isActive();
        if (owner) QTest::keyClick(owner, Qt::Key_B);
        QTest::qWait(100);
        return FakeDialogs::message(owner, text, title, style, language);
    }
    QTimer* timer = nullptr;
    bool timerRunningWhileOpen = false;
};

// Calls back at each show of the widget it watches.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void()> onShow) : onShow_(std::move(onShow)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) onShow_();
        return false;
    }

private:
    std::function<void()> onShow_;
};

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        // Kept before the change of directory, so that cleanup() can go back and leave the scratch
        // directory before it is deleted.
        oldDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch_->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(oldDir_);
        scratch_.reset();
    }

    void titleFollowsIni_data()
    {
        QTest::addColumn<bool>("writeIni");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("english");
        QTest::newRow("1 is English") << true << "1" << "Ravo v2.0" << true;
        QTest::newRow("2 is Russian") << true << "2" << "Раво v2.0" << false;
        // The line has to be exactly 1 for English: one trailing blank already gives Russian, as
        // do an empty line and a missing file.
        QTest::newRow("1 with a blank is not 1") << true << "1 " << "Раво v2.0" << false;
        QTest::newRow("empty line") << true << "" << "Раво v2.0" << false;
        QTest::newRow("no ini.txt") << false << "" << "Раво v2.0" << false;
    }
    void titleFollowsIni()
    {
        QFETCH(bool, writeIni);
        QFETCH(QString, line);
        QFETCH(QString, title);
        QFETCH(bool, english);
        if (writeIni) QVERIFY(writeLines("ini.txt", {line.toStdString()}));
        Splash splash;
        QCOMPARE(splash.form->windowTitle(), title);
        QCOMPARE(splash.form->language() == Language::English, english);
    }

    void composedAsDesigned()
    {
        Splash splash;
        Form1& form = *splash.form;
        QCOMPARE(form.size(), QSize(400, 300));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        // A title bar, but no buttons to close, minimise or maximise, and no system menu.
        for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY(!flags.testFlag(button));
        QVERIFY(!form.windowIcon().isNull());
        QVERIFY(splash.picture());
        QCOMPARE(splash.picture()->geometry(), QRect(0, 0, 400, 300));
        QVERIFY2(splash.picture()->isLoaded(), "the splash picture is missing from the program");
        QVERIFY(splash.picture()->isVisible());
        QVERIFY(splash.timer());
        QCOMPARE(splash.timer()->interval(), 10000);
        QVERIFY(splash.timer()->isActive());
    }

    // Its first show sets up the toolkit's screen-reader bridge, which must not
    // hold up the window's own showing.
    void pictureShownOnlyOnceTheWindowIsShown()
    {
        testing::FakeDialogs dialogs;
        Form1 form(dialogs, [] {}, [] { return QSize(1024, 768); });
        auto* picture = form.findChild<SvgPicture*>(QStringLiteral("Image1"));
        QVERIFY(picture);
        int shows = 0;
        bool windowShownFirst = false;
        ShowWatcher watcher([&] {
            ++shows;
            // The native window may not exist yet when the picture is shown, so windowHandle() can
            // be null here.
            windowShownFirst = form.windowHandle() && form.windowHandle()->isVisible();
        });
        picture->installEventFilter(&watcher);
        form.show();
        // Checked before the test runs the event loop: the picture has to be shown within show()
        // itself, not by a later event.
        QCOMPARE(shows, 1);
        QVERIFY(windowShownFirst);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(picture->isVisible());
    }

    void screenTestOnEachTrigger_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("opensMain");
        const struct {
            const char* name;
            Trigger trigger;
        } triggers[] = {{"letter", Trigger::Letter}, {"digit", Trigger::Digit}, {"space", Trigger::Space},
                        {"enter", Trigger::Enter},   {"escape", Trigger::Escape}, {"click", Trigger::Click},
                        {"tick", Trigger::Tick}};
        // Seven triggers at two sizes give 14 rows; the three below probe the limit. 1024 x 480
        // passes although 480 is less than 600, so a low screen is no bar when it is wide enough,
        // while 799 x 599 misses both sizes by one pixel and fails.
        for (const auto& t : triggers) {
            QTest::addRow("%s, 640 x 480", t.name) << t.trigger << QSize(640, 480) << false;
            QTest::addRow("%s, 800 x 600", t.name) << t.trigger << QSize(800, 600) << true;
        }
        QTest::newRow("letter, 1024 x 480") << Trigger::Letter << QSize(1024, 480) << true;
        QTest::newRow("letter, 799 x 599") << Trigger::Letter << QSize(799, 599) << false;
        QTest::newRow("tick, 1024 x 480") << Trigger::Tick << QSize(1024, 480) << true;
    }
    void screenTestOnEachTrigger()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QSize, screen);
        QFETCH(bool, opensMain);
        Splash splash(screen);
        splash.fire(trigger);
        // A failed check in fire() returns only from fire(), so the failure has to be picked up
        // here.
        if (QTest::currentTestFailed()) return;

        QVERIFY(!splash.form->isVisible());
        QVERIFY(!splash.timer()->isActive());
        if (opensMain) {
            QCOMPARE(splash.mainOpened, 1);
            // The main window has to be asked for while the splash is still on screen; only
            // afterwards may the splash hide. ended stays silent on this path.
            QVERIFY2(splash.splashVisibleWhenMainOpened, "the program had no window between the two");
            QCOMPARE(splash.dialogs.boxes.size(), size_t(0));
            QCOMPARE(splash.ended->count(), 0);
        } else {
            QCOMPARE(splash.mainOpened, 0);
            QCOMPARE(splash.dialogs.boxes.size(), size_t(1));
            const auto& box = splash.dialogs.boxes[0];
            QCOMPARE(box.text, uiText(TextId::ScreenWarning, Language::Russian));
            QCOMPARE(box.title, QStringLiteral("Ravo v1.0"));
            QCOMPARE(box.style, BoxStyle::Information);
            QCOMPARE(splash.ended->count(), 1);
        }
    }

    void warningSpeaksTheSplashLanguage()
    {
        QVERIFY(writeLines("ini.txt", {"1"}));
        Splash splash({640, 480});
        QTest::keyClick(splash.form.get(), Qt::Key_Space);
        QCOMPARE(splash.dialogs.boxes.size(), size_t(1));
        QCOMPARE(splash.dialogs.boxes[0].language, Language::English);
        QCOMPARE(splash.dialogs.boxes[0].text, uiText(TextId::ScreenWarning, Language::English));
    }

    void keysWithoutCharacterAreIgnored()
    {
        // On a 640 x 480 screen a key wrongly taken as a trigger would leave a warning box and an
        // ended signal, so both are checked.
        Splash splash({640, 480});
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_Shift, Qt::Key_Left, Qt::Key_Control})
            QTest::keyClick(splash.form.get(), key);
        QVERIFY(splash.form->isVisible());
        QVERIFY(splash.timer()->isActive());
        QVERIFY(splash.dialogs.boxes.empty());
        QCOMPARE(splash.ended->count(), 0);
    }

    void warningShownOnceWhileTimerAndKeysGoOn()
    {
        SlowBoxDialogs dialogs;
        int opened = 0;
        Form1 form(dialogs, [&] { ++opened; }, [] { return QSize(640, 480); });
        QSignalSpy ended(&form, &Form1::ended);
        form.show();
        dialogs.timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        // With a 10 ms period the timer would fire several times during the 100 ms box and the 50
        // ms wait after it, unless the form had stopped it first.
        dialogs.timer->setInterval(10);
        QTest::keyClick(&form, Qt::Key_Space);
        QTest::qWait(50);

        QVERIFY(!dialogs.timerRunningWhileOpen);
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(opened, 0);
        QCOMPARE(ended.count(), 1);
    }

    void secondTriggerAfterPassDoesNothing()
    {
        Splash splash({800, 600});
        QTest::mouseClick(splash.picture(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(splash.form.get(), Qt::Key_A);
        // A direct call skips the event handling, so it shows that screenTest() itself does not
        // act twice.
        splash.form->screenTest();
        QCOMPARE(splash.mainOpened, 1);
    }

    void closedBeforeTestOpensNothingLater()
    {
        Splash splash({1024, 768});
        // No events run between this line and close(), so the timer cannot fire first; the 60 ms
        // wait then leaves room for several ticks, had it been left running.
        splash.timer()->setInterval(10);
        splash.form->close();
        QTest::qWait(60);
        QCOMPARE(splash.mainOpened, 0);
        QVERIFY(!splash.timer()->isActive());
        QCOMPARE(splash.ended->count(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString oldDir_;
};

}  // namespace ravo

QTEST_MAIN(ravo::Form1Test)
#include "form1_test.moc"
