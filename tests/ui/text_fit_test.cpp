#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "form2_fixture.h"
#include "ui/assists/assists_controller.h"
#include "record/game_record.h"
#include "ui/stats/stats_window.h"
#include "ui/toolkit/help_viewer.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/toolkit/standard_buttons.h"
#include "ui/toolkit/texts.h"
#include "ui/windows/about_window.h"
#include "ui/windows/form1.h"
#include "ui/windows/form5.h"

// QTest::addColumn and QFETCH carry values through Qt's metatype system, so Language has to be
// declared to it. The macro specialises a Qt template and therefore stands outside the namespace.
Q_DECLARE_METATYPE(ravo::Language)

namespace ravo {

namespace {

// The game refuses screens narrower than this (and not taller than 600).
constexpr int kSmallestScreenWidth = 800;

// Such a text reaches the screen only with its placeholders filled, so the raw catalogue entry
// could not be found among the shown texts.
bool takesPlaceholders(std::string_view text) { return text.find('%') != std::string_view::npos; }

// Every text shown in a window, with what went wrong where it does not fit.
struct Seen {
    QStringList texts;
    // Misfits are collected instead of failing at once, so a single run reports them together.
    QStringList misfits;

    // The title is held against the full width of the window; an exact fit passes.
    void title(const QWidget& window)
    {
        texts << window.windowTitle();
        if (widthForTitle(window.windowTitle()) > window.width())
            misfits << QStringLiteral("title \"%1\" needs %2 px, %3 has %4")
                           .arg(window.windowTitle())
                           .arg(widthForTitle(window.windowTitle()))
                           .arg(window.objectName())
                           .arg(window.width());
    }

    // findChildren searches the whole tree below the window, so controls nested in other widgets
    // are measured too. Sizes must be settled by the time this is called.
    void controls(const QWidget& window)
    {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            texts << label->text();
            // This is the length of the text on one line, which says nothing about a label that
            // wraps. Such a label is left out of the width check, but its text is still recorded.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (!label->wordWrap() && needed > label->contentsRect().width())
                misfits << QStringLiteral("label \"%1\" needs %2 px, has %3")
                               .arg(label->text())
                               .arg(needed)
                               .arg(label->contentsRect().width());
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            texts << button->text();
            // The style's margin is counted on both sides: a text of 60 px with a margin of 6
            // needs a button of 72 px.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
            if (needed > button->width())
                misfits << QStringLiteral("button \"%1\" needs %2 px, has %3")
                               .arg(button->text())
                               .arg(needed)
                               .arg(button->width());
        }
    }

    void menus(const QMainWindow& window)
    {
        const QMenuBar* bar = window.menuBar();
        // The size hint is the width the bar wants for all its entries in one row. With less room,
        // Qt moves entries out of sight into an extension popup.
        if (bar->sizeHint().width() > window.width())
            misfits << QStringLiteral("menu bar needs %1 px, window has %2")
                           .arg(bar->sizeHint().width())
                           .arg(window.width());
        for (const QAction* action : bar->actions()) texts << action->text();
        // The drop-down menus and any context menu of the window.
        for (const QMenu* menu : window.findChildren<QMenu*>()) {
            // A title may be recorded twice, here and from the bar. That does no harm, since the
            // list is only searched.
            texts << menu->title();
            for (const QAction* item : menu->actions()) texts << item->text();
            // A popup may reach beyond its window, so the limit here is the screen and not the
            // window's width.
            if (menu->sizeHint().width() > kSmallestScreenWidth)
                misfits << QStringLiteral("menu \"%1\" is wider than the screen").arg(menu->title());
        }
    }
};

// Shows a real box offscreen, records its width and closes it.
int shownBoxWidth(const QString& text, const QString& title, BoxStyle style, Language language, Seen* seen = nullptr)
{
    // Stays -1 unless a box was seen, which fails any comparison with a needed width.
    int width = -1;
    // Queued before message() is called, because that call blocks; the box's own event loop runs
    // the lambda. The captured references hold, since this function is still waiting at that
    // point.
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        // Keeps handling events until the modal box is up. On failure the macro returns from the
        // lambda only, not from the test.
        QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
        width = box->width();
        // The controls are read while the box is still open, before close() can take it down.
        if (seen) seen->controls(*box);
        box->close();
    });
    QtDialogs dialogs;
    dialogs.message(nullptr, text, title, style, language);
    return width;
}

// The same for the input box.
int shownInputWidth(const QString& prompt, const QString& title, Language language)
{
    int width = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
        width = box->width();
        box->close();
    });
    QtDialogs dialogs;
    // Only the width matters here, so whatever the closed box returns is dropped.
    dialogs.input(nullptr, prompt, title, language);
    return width;
}

// The lowest row of a text's body in `area` of `image`: the last row, from
// the top, in which the dark pixels are at least a third of the fullest
// row's, so that a descender's few pixels do not count.
int baselineOf(const QImage& image, const QRect& area)
{
    std::vector<int> dark;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int n = 0;
        for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
        dark.push_back(n);
    }
    const int fullest = *std::max_element(dark.begin(), dark.end());
    if (fullest == 0) return -1;
    int last = -1;
    for (std::size_t k = 0; k < dark.size(); ++k)
        if (3 * dark[k] >= fullest) last = static_cast<int>(k);
    return area.top() + last;
}

// The columns of `area` that hold a dark pixel, first and last.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area)
{
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    // Every window in both languages: its title in the title bar, its labels
    // and buttons in their boxes, its menus on the bar; and every caption of
    // the catalogue turns up in one of them, so none goes unmeasured.
    void everyCaptionFitsItsWindow()
    {
        for (Language language : {Language::Russian, Language::English}) {
            Seen seen;
            testing::Form2Harness main;
            testing::writeFile(main.file("ini.txt"),
                               language == Language::English ? QByteArray("1\r\n") : QByteArray("2\r\n"));
            main.open();
            // The window as built first speaks Russian with its own two captions.
            if (language == Language::Russian) seen.menus(*main.window);
            main.window->action(language == Language::English ? "ig8" : "ig7")->trigger();
            seen.title(*main.window);
            seen.menus(*main.window);
            seen.controls(*main.window);

            auto about = std::make_unique<AboutWindow>(language, main.dialogs,
                                                       language == Language::Russian ? "ravo.HLP" : "ravoe.HLP");
            about->show();
            seen.title(*about);
            seen.controls(*about);

            {
                record::GameRecord::Opened opened = record::GameRecord::open(main.recordFile.toStdString());
                QVERIFY(opened.record);
                StatsWindow stats(main.dialogs, *opened.record, language, QStringLiteral("?"), 0);
                stats.show();
                seen.title(stats);
                seen.controls(stats);
            }

            Form5 load(main.dialogs, main.dir->path().toStdString());
            load.show();
            seen.title(load);
            seen.controls(load);

            testing::FakeDialogs splashDialogs;
            Form1 splash(splashDialogs, [] {}, [] { return QSize(1024, 768); });
            seen.title(splash);

            HelpViewer help;
            for (const char* file : {"ravo.HLP", "ravoe.HLP", "missing.HLP"}) {
                help.open(QString::fromLatin1(file), kHelpContext);
                seen.title(help);
            }

            shownBoxWidth(QStringLiteral("?"), QStringLiteral("?"), BoxStyle::YesNoQuestion, language, &seen);
            shownBoxWidth(QStringLiteral("?"), QStringLiteral("?"), BoxStyle::Plain, language, &seen);
            QInputDialog input;
            applyButtonTexts(input, language);
            input.show();
            seen.controls(input);
            main.quit();

            QVERIFY2(seen.misfits.isEmpty(), qPrintable(seen.misfits.join('\n')));
            for (const TextEntry& e : allTexts()) {
                const std::string_view text = language == Language::English ? e.english : e.russian;
                // Labels are measured where they are; some change with the
                // state of play and show one at a time.
                if (e.shown == Shown::BoxText || e.shown == Shown::BoxTitle || e.shown == Shown::Words ||
                    e.shown == Shown::Console || e.shown == Shown::Label || takesPlaceholders(text))
                    continue;
                const QString caption = QString::fromUtf8(text.data(), qsizetype(text.size()));
                const bool found = std::any_of(seen.texts.begin(), seen.texts.end(),
                                               [&](const QString& shown) { return shown.contains(caption); });
                QVERIFY2(found, qPrintable(QStringLiteral("\"%1\" is shown in none of the windows").arg(caption)));
            }
        }
    }

    // The mark in the menu bar's corner shows each of its answers whole, on
    // a fresh start and after a switch either way, on the baseline of the
    // menu captions beside it.
    void cornerMarkFitsAfterASwitch_data()
    {
        QTest::addColumn<Language>("started");
        QTest::addColumn<Language>("shown");
        QTest::newRow("Russian") << Language::Russian << Language::Russian;
        QTest::newRow("English") << Language::English << Language::English;
        QTest::newRow("Russian, then English") << Language::Russian << Language::English;
        QTest::newRow("English, then Russian") << Language::English << Language::Russian;
    }
    void cornerMarkFitsAfterASwitch()
    {
        QFETCH(Language, started);
        QFETCH(Language, shown);
        testing::Form2Harness main;
        testing::writeFile(main.file("ini.txt"), started == Language::English ? QByteArray("1\r\n") : QByteArray("2\r\n"));
        main.open();
        main.window->assists()->setIndicatorOn(true);
        main.deal();
        if (shown != started) main.window->action(shown == Language::English ? "ig8" : "ig7")->trigger();
        QCOMPARE(main.window->language(), shown);
        QLabel* mark = main.window->assists()->indicator();
        QMenuBar* bar = main.window->menuBar();
        const QRect caption = bar->actionGeometry(bar->actions().front());
        for (TextId id : {TextId::IndicatorCanBeWon, TextId::IndicatorCannotBeWon, TextId::IndicatorDeciding,
                          TextId::IndicatorNotDecided}) {
            const QString text = uiText(id, shown);
            mark->setText(text);
            QApplication::processEvents();
            const QImage image = bar->grab().toImage();
            const QRect place = mark->geometry();
            const QRect inside = mark->contentsRect().translated(place.topLeft());
            QVERIFY2(bar->rect().contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a bar %6 wide").arg(text).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()).arg(bar->width())));
            QVERIFY2(mark->fontMetrics().horizontalAdvance(text) <= inside.width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                    .arg(text)
                                    .arg(mark->fontMetrics().horizontalAdvance(text))
                                    .arg(inside.width())));
            // The picture agrees: the ink ends inside the label, clear of its edge.
            const auto [first, last] = inkColumns(image, place);
            QVERIFY2(first > place.left() && last < place.right(),
                     qPrintable(QStringLiteral("\"%1\" inked from %2 to %3 in %4..%5")
                                    .arg(text).arg(first).arg(last).arg(place.left()).arg(place.right())));
            QCOMPARE(baselineOf(image, place), baselineOf(image, caption));
        }
        main.quit();
    }

    // A box is as wide as its title needs, even for one short word, and no
    // wider than the smallest screen the game runs on.
    void everyMessageFitsItsBox_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        for (Language language : {Language::Russian, Language::English}) {
            const char* side = language == Language::English ? "en " : "ru ";
            // A placeholder is filled with the longest words the catalogue has.
            std::string_view longest;
            // Length is counted in UTF-8 bytes, not pixels, and compared within one language only.
            // Of equally long words the first is kept.
            for (const TextEntry& e : allTexts())
                if (e.shown == Shown::Words && textOf(e.id, language).size() > longest.size())
                    longest = textOf(e.id, language);
            QStringList titles;
            for (const TextEntry& e : allTexts())
                if (e.shown == Shown::BoxTitle) titles << uiText(e.id, language);
            // The program's own title is added by hand, so it is tried whatever kind the catalogue
            // gives it.
            titles << uiText(TextId::ProgramTitle, language);
            for (const TextEntry& e : allTexts()) {
                if (e.shown != Shown::BoxText) continue;
                const QString text = uiText(e.id, language, {longest, longest});
                // Every text is paired with every title: 10 texts and 3 titles would make 30 rows
                // for a language. Text in the row name is cut to 24 characters to keep it
                // readable.
                for (const QString& title : titles)
                    QTest::addRow("%s%s | %s", side, qPrintable(text.left(24)), qPrintable(title))
                        << language << text << title;
            }
        }
    }
    void everyMessageFitsItsBox()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const int width = shownBoxWidth(text, title, BoxStyle::Plain, language);
        // This also fails when no box was seen, as the width is then -1.
        QVERIFY2(width >= widthForTitle(title),
                 qPrintable(QStringLiteral("%1 px for a title that needs %2").arg(width).arg(widthForTitle(title))));
        QVERIFY2(width <= kSmallestScreenWidth, qPrintable(QString::number(width)));
    }

    void inputBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }
    void inputBoxShowsItsWholeTitle()
    {
        QFETCH(Language, language);
        const QString title = uiText(TextId::ProgramTitle, language);
        const int width = shownInputWidth(uiText(TextId::SavePrompt, language), title, language);
        QVERIFY2(width >= widthForTitle(title), qPrintable(QString::number(width)));
    }

    // The shortest texts the game shows: a box as wide as its text alone
    // would be narrower than its title bar needs ("Rav... 2.0").
    void shortBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("ERROR") << Language::English << uiText(TextId::LoadNothingOnShow, Language::English);
        QTest::newRow("Нет расклада") << Language::Russian << uiText(TextId::LoadNothingOnShow, Language::Russian);
        QTest::newRow("Quit ?") << Language::English << uiText(TextId::QuitQuestion, Language::English);
    }
    void shortBoxShowsItsWholeTitle()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        const QString title = uiText(TextId::ProgramTitle, language);
        // The title bar is not drawn by the application, so the width of its text is estimated
        // with the application's font in bold.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // With the 110 px added below, a title of 200 px asks for a box of at least 310 px.
        const int titleText = QFontMetrics(bold).horizontalAdvance(title);
        const int width = shownBoxWidth(text, title, BoxStyle::Plain, language);
        // Beside the title, openbox's icon and three buttons: 100 pixels more
        // than the title clipped it, 110 showed it whole.
        QVERIFY2(width >= titleText + 110, qPrintable(QStringLiteral("%1 px, title %2").arg(width).arg(titleText)));
    }
};

}  // namespace ravo

// The platform variable must be set before QApplication is constructed, which reads it; a value
// already in the environment is kept. The application in turn must exist before a test creates
// widgets or asks for fonts.
int main(int argc, char** argv)
{
    // The fonts are the real ones; only the screen is offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ravo::TextFitTest test;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
