/*
 * Checks the help window end to end: a help file name and a topic number go into the viewer, and
 * the tests read back its title, source address, anchor, text and scroll position. Tests that show
 * help build their own viewer, so no page or position carries over between them. Several open a
 * second file in the same viewer, because replacing what is already shown is part of what they
 * check.
 */
#include <QDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>

#include "ui/toolkit/help_viewer.h"
#include "ui/windows/help_files.h"

namespace ravo {

namespace {

// Anchor names sit in the character format of text fragments, so the search walks each block's
// fragments and stops at the first exact match.
bool documentHasAnchor(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    return false;
}

// One letter from this range is enough to match, so a single Cyrillic letter in the English text
// fails its row.
const QRegularExpression kCyrillic("[\u0400-\u04FF]");

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheTextOfTheLanguage_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QUrl>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("russianText");
        QTest::newRow("Russian") << "ravo.HLP" << QUrl("qrc:/help/ravo.html") << "Раво v2.0 - Справка" << true;
        QTest::newRow("English") << "ravoe.HLP" << QUrl("qrc:/help/ravoe.html") << "Ravo v2.0 - Help" << false;
        // Expects the same page as the row above: the lookup must ignore letter case.
        QTest::newRow("name in other case") << "RAVOE.hlp" << QUrl("qrc:/help/ravoe.html") << "Ravo v2.0 - Help"
                                            << false;
    }
    void opensTheTextOfTheLanguage()
    {
        QFETCH(QString, helpFile);
        QFETCH(QUrl, source);
        QFETCH(QString, title);
        QFETCH(bool, russianText);
        HelpViewer viewer;
        viewer.open(helpFile, kHelpContext);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), title);
        // The source is compared without a fragment; the topic is checked separately through the
        // anchor, 1010 becoming "topic1010".
        QCOMPARE(viewer.currentSource(), source);
        QCOMPARE(viewer.currentAnchor(), QStringLiteral("topic1010"));

        const QTextDocument& document = *viewer.browser()->document();
        QVERIFY2(document.characterCount() > 1000, "the help text is missing from the program");
        QVERIFY2(documentHasAnchor(document, "topic1010"), "the help text has no topic 1010");
        QCOMPARE(document.toPlainText().contains(kCyrillic), russianText);
    }

    void helpFileNamesFollowTheLanguage()
    {
        QCOMPARE(helpFileFor(Language::Russian), QStringLiteral("ravo.HLP"));
        QCOMPARE(helpFileFor(Language::English), QStringLiteral("ravoe.HLP"));
        QCOMPARE(kHelpContext, 1010);
    }

    void switchesLanguageInTheSameWindow()
    {
        HelpViewer viewer;
        viewer.open("ravo.HLP", kHelpContext);
        viewer.open("ravoe.HLP", kHelpContext);
        QCOMPARE(viewer.currentSource(), QUrl("qrc:/help/ravoe.html"));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Ravo v2.0 - Help"));
        QVERIFY(!viewer.browser()->document()->toPlainText().contains(kCyrillic));
        // Going back as well shows that the text is replaced in both directions.
        viewer.open("ravo.HLP", kHelpContext);
        QVERIFY(viewer.browser()->document()->toPlainText().contains(kCyrillic));
    }

    // F1 again after reading further down comes back to the topic.
    void f1AgainReturnsToTheTopic()
    {
        HelpViewer viewer;
        viewer.open("ravo.HLP", kHelpContext);
        // The scroll range depends on the laid-out window, so positions are read only once it is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QScrollBar* bar = viewer.browser()->verticalScrollBar();
        const int atTopic = bar->value();
        // Without room below the topic, the jump to the end would move nothing and the final
        // comparison would pass without testing anything.
        QVERIFY2(bar->maximum() > atTopic, "the help should be longer than its window");
        bar->setValue(bar->maximum());
        viewer.open("ravo.HLP", kHelpContext);
        QCOMPARE(bar->value(), atTopic);
    }

    void unknownFileSaysSo()
    {
        HelpViewer viewer;
        viewer.open("ravo.HLP", kHelpContext);
        // The name holds markup on purpose: inserted as raw HTML, the tag would vanish from the
        // plain text and the name would read "other.HLP".
        viewer.open("other<b>.HLP", kHelpContext);
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.currentSource().isEmpty());
        const QString shown = viewer.browser()->toPlainText();
        QVERIFY2(shown.contains("other<b>.HLP"), qPrintable(shown));
        QVERIFY(shown.contains("не найден"));
        QVERIFY(shown.contains("not found"));
        QCOMPARE(HelpViewer::sourceFor(""), QUrl());

        // A failed lookup must not stick: the same viewer has to load a known file afterwards.
        viewer.open("ravo.HLP", kHelpContext);
        QCOMPARE(viewer.currentSource(), QUrl("qrc:/help/ravo.html"));
        QVERIFY2(!viewer.browser()->toPlainText().contains("not found"), "the help came back");
        QVERIFY(documentHasAnchor(*viewer.browser()->document(), "topic1010"));
    }

    // F1 in a modal window: the help must take input while that window is up.
    void helpFromModalWindowTakesInput()
    {
        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        // Shown with show() rather than exec(), which would block here until the dialog closed.
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        HelpViewer viewer;
        viewer.open("ravoe.HLP", kHelpContext);
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // A key sent to the window goes to its focus widget, so the browser must hold the focus to
        // scroll.
        viewer.browser()->setFocus();
        QScrollBar* bar = viewer.browser()->verticalScrollBar();
        const int before = bar->value();
        // Through the window system, where a blocked window's keys are dropped.
        QTest::keyClick(viewer.windowHandle(), Qt::Key_PageDown);
        // Polls, since the scrolling may come only after events are processed.
        QTRY_VERIFY(bar->value() > before);
        modal.close();
    }

    void notAReasonToKeepTheProgramRunning()
    {
        HelpViewer viewer;
        // Qt quits when the last visible window with this attribute closes, so a help window left
        // open does not delay that.
        QVERIFY(!viewer.testAttribute(Qt::WA_QuitOnClose));
    }
};

}  // namespace ravo

QTEST_MAIN(ravo::HelpViewerTest)
#include "help_viewer_test.moc"
