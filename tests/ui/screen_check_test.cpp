/*
 * Checks the screen-size rule and the exact text of the Russian screen warning. The size check
 * runs once per row of its data table, the text check reads its strings straight from uiText, and
 * neither opens a window.
 */
#include <QTest>

#include "ui/toolkit/texts.h"
#include "ui/windows/screen_check.h"

namespace ravo {

class ScreenCheckTest : public QObject {
    Q_OBJECT
private slots:
    void largeEnough_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("passes");
        QTest::newRow("640 x 480 is too small") << 640 << 480 << false;
        QTest::newRow("799 x 599, one pixel short both ways") << 799 << 599 << false;
        QTest::newRow("800 x 600 exactly") << 800 << 600 << true;
        // One side reaching its limit is enough: 1024 passes 800 although 480 is below 600.
        QTest::newRow("wide but low: 1024 x 480") << 1024 << 480 << true;
        QTest::newRow("narrow but tall: 640 x 768") << 640 << 768 << true;
        QTest::newRow("800 wide, low") << 800 << 599 << true;
        QTest::newRow("600 high, narrow") << 799 << 600 << true;
        QTest::newRow("no screen at all") << 0 << 0 << false;
    }
    void largeEnough()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, passes);
        QCOMPARE(screenLargeEnough(width, height), passes);
    }

    // The characters that are easy to get wrong: bare CR between lines, the
    // blank ending the first line, a Cyrillic х (U+0445) in both 800х600.
    void warningKeepsItsExactCharacters()
    {
        const QString text = uiText(TextId::ScreenWarning, Language::Russian);
        QVERIFY(!text.contains(u'\n'));
        const QStringList lines = text.split(u'\r');
        // Three CRs give four pieces. A mismatch returns from the test here, so the indexes up to
        // 3 used below stay in range.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith(u' '));
        QVERIFY(lines[0].startsWith(u"Внимание!!! "));
        QCOMPARE(lines[2], QStringLiteral("Attention!!! For the given program activity it is necessary"));
        for (int i : {1, 3}) {
            QVERIFY2(lines[i].contains(u"800\u0445" "600"), qPrintable(lines[i]));
            // The check above would still pass if a line held both spellings, Cyrillic and Latin.
            QVERIFY(!lines[i].contains(u"800x600"));
        }
        QCOMPARE(uiText(TextId::ScreenWarningTitle, Language::Russian), QStringLiteral("Ravo v1.0"));
    }
};

}  // namespace ravo

// Creates no application object, so the functions tested must work without one.
QTEST_APPLESS_MAIN(ravo::ScreenCheckTest)
#include "screen_check_test.moc"
