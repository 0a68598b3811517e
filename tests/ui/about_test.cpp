/*
 * Checks the About window in its two language forms: caption, size, geometry, fonts, text widths,
 * closing and F1 help. Data rows name a form, Form3 for Russian and Form4 for English, and
 * makeWindow turns that name into a language. A FakeDialogs takes the place of the dialogs the
 * window talks to and records the windows shown and the help asked for. Each test declares it
 * before the window, so it is destroyed after the window that calls it.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "fake_dialogs.h"
#include "ui/toolkit/svg_picture.h"
#include "ui/windows/about_window.h"

namespace ravo {

namespace {

std::unique_ptr<AboutWindow> makeWindow(const QString& form, Dialogs& dialogs, const QString& helpFile)
{
    // Any name other than "Form3" gives the English window, so a mistyped form is caught only
    // where a test compares the object name, as titleAndSize does.
    return std::make_unique<AboutWindow>(form == "Form3" ? Language::Russian : Language::English, dialogs, helpFile);
}

// Designed twips over 15, a control in Frame1 relative to the frame.
struct Place {
    // The object name that findChild looks up, so it must match the window's own naming exactly.
    const char* name;
    QRect form3;
    QRect form4;
};

// Controls outside the frame sit 8 pixels higher in Form4 (Label5 at 144, not 152), while those
// inside keep the same place because they move with the frame. Image1 at (8, 16) in a frame at (8,
// 64) therefore lies at (16, 80) in the Form3 window.
const Place kPlaces[] = {
    {"Frame1", {8, 64, 313, 73}, {8, 56, 313, 73}},
    {"Image1", {8, 16, 32, 32}, {8, 16, 32, 32}},
    {"Image2", {272, 16, 32, 32}, {272, 16, 32, 32}},
    {"Label7", {48, 14, 214, 19}, {48, 14, 214, 19}},
    {"Label4", {88, 32, 133, 19}, {88, 32, 133, 19}},
    {"Label3", {80, 48, 147, 19}, {80, 48, 147, 19}},
    {"Label5", {20, 152, 291, 16}, {20, 144, 284, 16}},
    {"Label6", {8, 168, 316, 16}, {8, 160, 312, 16}},
    {"Command1", {88, 192, 145, 25}, {88, 184, 145, 25}},
};

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    // Shared by several tests through their own _data slots. QFETCH looks a column up by name and
    // type, so renaming or retyping one here breaks the tests that fetch it.
    void titleAndSize_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("name");
        // The designed box of the name line, not necessarily the final one:
        // nameLineFitsAboutItsCentre lets the real label be wider.
        QTest::addColumn<QRect>("label2");
        QTest::addColumn<QString>("label6");
        QTest::newRow("Russian") << "Form3" << "Раво v2.0 - О программе" << QSize(328, 226) << "Раво v2.0"
                                 << QRect(66, 0, 207, 37) << "и работает в среде WINDOWS 9X/Me/NT/2000/XP";
        QTest::newRow("English") << "Form4" << "Ravo v2.0 - About Ravo" << QSize(330, 216) << "Ravo v2.0"
                                 << QRect(88, 0, 140, 37) << "and works under the control of 9X/Me/NT/2000/XP";
    }

    void titleAndSize()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QSize, client);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        QCOMPARE(window->objectName(), form);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->size(), client);
        // Equal limits mean the player cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window->windowIcon().isNull());
    }

    // Qt Test pairs a test with its data by the _data suffix, so reusing the rows takes a
    // forwarding slot.
    void controlsWhereDesigned_data() { titleAndSize_data(); }
    void controlsWhereDesigned()
    {
        QFETCH(QString, form);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        auto* frame = window->findChild<QFrame*>("Frame1");
        QVERIFY(frame);
        for (const Place& place : kPlaces) {
            QWidget* control = window->findChild<QWidget*>(place.name);
            QVERIFY2(control, place.name);
            QCOMPARE(control->geometry(), form == "Form3" ? place.form3 : place.form4);
            // A substring search, which works because no control outside the frame has a name
            // contained in this list. A shorter name such as "Label" would match wrongly.
            const bool inFrame = QByteArray("Image1 Image2 Label7 Label4 Label3").contains(place.name);
            // Geometry is relative to the parent, so the numbers above mean the right place only
            // if the parent is right too.
            QCOMPARE(control->parentWidget(), inFrame ? static_cast<QWidget*>(frame) : window.get());
        }
        // A picture that failed to load would still have the right geometry, so loading is checked
        // on its own.
        for (const char* name : {"Image1", "Image2"})
            QVERIFY2(window->findChild<SvgPicture*>(name)->isLoaded(), name);
    }

    // The name line may be wider than its box; the box grows about its
    // centre, and only then.
    void nameLineFitsAboutItsCentre_data() { titleAndSize_data(); }
    void nameLineFitsAboutItsCentre()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRect, label2);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        auto* label = window->findChild<QLabel*>("Label2");
        QCOMPARE(label->text(), name);
        const QRect box = label->geometry();
        QCOMPARE(box.top(), label2.top());
        QCOMPARE(box.height(), label2.height());
        QVERIFY(box.width() >= label2.width());
        // Left plus right is twice the centre, which avoids halves. The Russian box spans 66 to
        // 272, sum 338; grown by one pixel to 65 it gives 337, and the tolerance of 1 allows such
        // an odd growth.
        QVERIFY(qAbs((box.left() + box.right()) - (label2.left() + label2.right())) <= 1);
        const int needed = label->fontMetrics().horizontalAdvance(name);
        QVERIFY2(needed <= box.width(), qPrintable(QString("%1 > %2").arg(needed).arg(box.width())));
        if (needed < label2.width()) QCOMPARE(box, label2);
        QVERIFY(window->rect().contains(box));
    }

    void fontsByFamily_data() { titleAndSize_data(); }
    void fontsByFamily()
    {
        QFETCH(QString, form);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        const struct {
            const char* name;
            const char* family;
            double points;
        } fonts[] = {{"Label2", "Arial", 24},          {"Label7", "Times New Roman", 12},
                     {"Label4", "Times New Roman", 12}, {"Label3", "Times New Roman", 12},
                     {"Label5", "Arial", 9.75},         {"Label6", "Arial", 9.75},
                     {"Command1", "MS Sans Serif", 9.75}};
        for (const auto& f : fonts) {
            const QFont font = window->findChild<QWidget*>(f.name)->font();
            // QFont::family() returns the family asked for, not the one the system substitutes, so
            // this holds on a machine without Arial.
            QCOMPARE(font.family(), QString(f.family));
            QCOMPARE(font.pointSizeF(), f.points);
            QVERIFY2(font.bold(), f.name);
        }
        const QPalette palette = window->findChild<QLabel*>("Label2")->palette();
        QCOMPARE(palette.color(QPalette::WindowText), QColor(0, 0, 128));
    }

    // Every line must show whole in the font it is drawn with.
    void textsFitTheirBoxes_data() { titleAndSize_data(); }
    void textsFitTheirBoxes()
    {
        QFETCH(QString, form);
        QFETCH(QString, label6);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        QCOMPARE(window->findChild<QLabel*>("Label6")->text(), label6);
        QCOMPARE(window->findChild<QPushButton*>("Command1")->text(), QStringLiteral("OK"));
        // The search goes through nested children, so labels inside the frame are measured as
        // well.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            const QFontMetrics metrics = label->fontMetrics();
            const QString what = label->objectName() + ": " + label->text();
            // Measures the text as a single line; a label relying on word wrap would fail here.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(what));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(what));
        }
    }

    void languagesDoNotMix()
    {
        testing::FakeDialogs dialogs;
        AboutWindow russian(Language::Russian, dialogs, "ravo.HLP");
        AboutWindow english(Language::English, dialogs, "ravoe.HLP");
        // One letter from the Cyrillic block is enough for the Russian text, which may mix in
        // Latin words, as Label6 does with WINDOWS. The English text may hold none.
        const QRegularExpression cyrillic("[\u0400-\u04FF]");
        for (const char* name : {"Label2", "Label7", "Label4", "Label3", "Label5", "Label6"}) {
            QVERIFY2(russian.findChild<QLabel*>(name)->text().contains(cyrillic), name);
            QVERIFY2(!english.findChild<QLabel*>(name)->text().contains(cyrillic), name);
        }
    }

    void okAndCloseBoxClose_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Form3 OK") << "Form3" << true;
        QTest::newRow("Form3 close box") << "Form3" << false;
        QTest::newRow("Form4 OK") << "Form4" << true;
        QTest::newRow("Form4 close box") << "Form4" << false;
    }
    void okAndCloseBoxClose()
    {
        QFETCH(QString, form);
        QFETCH(bool, byButton);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, "ravo.HLP");
        // Stays false if the script never runs, or if a QVERIFY inside it fails, since that
        // returns from the lambda only. The check after exec turns both into a failure of the
        // test.
        bool closedByScript = false;
        dialogs.windowScripts.push_back([&](QDialog& shown) {
            QVERIFY(shown.isVisible());
            if (byButton)
                QTest::mouseClick(shown.findChild<QPushButton*>("Command1"), Qt::LeftButton);
            else
                shown.close();
            closedByScript = !shown.isVisible();
        });
        dialogs.exec(*window);
        QVERIFY(closedByScript);
        // Exactly one window was shown, and it was this form.
        QCOMPARE(dialogs.windows, std::vector<QString>{form});
    }

    void f1AsksForHelp_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("Russian window, Russian help") << "Form3" << "ravo.HLP";
        QTest::newRow("English window, English help") << "Form4" << "ravoe.HLP";
        // The victory window is Russian whatever the language; help follows the main window.
        QTest::newRow("Russian window, English help") << "Form3" << "ravoe.HLP";
    }
    void f1AsksForHelp()
    {
        QFETCH(QString, form);
        QFETCH(QString, helpFile);
        testing::FakeDialogs dialogs;
        auto window = makeWindow(form, dialogs, helpFile);
        window->show();
        // Focus is settled only once the window is really on screen, so the keys wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The key goes where the player's focus is: the OK button.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_F1);
        QCOMPARE(dialogs.helps.size(), size_t(1));
        QCOMPARE(dialogs.helps[0].file, helpFile);
        // The context is the same for both forms and both help files; only the file name varies.
        QCOMPARE(dialogs.helps[0].context, 1010);
        QVERIFY2(window->isVisible(), "F1 must not close the window");

        // F1 with Shift and a neighbouring key must not ask for help, so the count stays at the
        // one request made above.
        QTest::keyClick(focus, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(focus, Qt::Key_F2);
        QCOMPARE(dialogs.helps.size(), size_t(1));
    }
};

}  // namespace ravo

// Creates the QApplication that widgets need, then runs the private slots. The moc output is
// included after it because a Q_OBJECT class defined in a source file has no header to be
// processed through.
QTEST_MAIN(ravo::AboutTest)
#include "about_test.moc"
