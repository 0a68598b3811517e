/*
 * Shows one of two built-in help pages in a window of its own, scrolled to a numbered topic.
 * open() maps the help file's name to a page, sets the title, places the window on first use,
 * shows it, and only then loads or scrolls the text. The page and anchor last opened are
 * remembered, so asking for another topic of the same page scrolls without loading it again.
 */
#include "ui/toolkit/help_viewer.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QString helpTitle(Language language)
{
    return uiText(TextId::WindowOfProgram, language,
                  {textOf(TextId::ProgramTitle, language), textOf(TextId::HelpName, language)});
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    // Help left open must not keep the program alive after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kWidth, kHeight);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

QUrl HelpViewer::sourceFor(const QString& helpFile)
{
    if (sameName(helpFile, "ravo.HLP"))
        return QUrl(QStringLiteral("qrc:/help/ravo.html"));
    if (sameName(helpFile, "ravoe.HLP"))
        return QUrl(QStringLiteral("qrc:/help/ravoe.html"));
    return {};
}

QString HelpViewer::anchorFor(int context)
{
    // Context 5 gives "topic5"; the pages must carry anchors of this form for the scrolling to
    // find them.
    return QStringLiteral("topic%1").arg(context);
}

void HelpViewer::open(const QString& helpFile, int context)
{
    const QUrl source = sourceFor(helpFile);
    // Any known file but the English one is titled in Russian, so a third page would need its own
    // branch here. For an unknown name the language can't be told, and both titles are shown.
    if (sameName(helpFile, "ravoe.HLP"))
        setWindowTitle(helpTitle(Language::English));
    else if (!source.isEmpty())
        setWindowTitle(helpTitle(Language::Russian));
    else
        setWindowTitle(helpTitle(Language::Russian) + QStringLiteral(" / ") + helpTitle(Language::English));

    // Only the first opening sizes and centres the window; later ones leave it where the player
    // put it.
    if (!placed_) {
        placed_ = true;
        QWidget* active = QApplication::activeWindow();
        if (const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            resize(size().boundedTo(area.size()));
            // Must follow the resize, since rect() is half of the sum: on an area of 1920 by 1040
            // at the origin, 640 by 560 lands at (640, 240).
            move(area.center() - rect().center());
        }
    }
    show();
    // F1 in a modal window: the help belongs to it, else the modal window
    // would keep the player from scrolling the help until it closes.
    if (QWindow* window = windowHandle()) {
        QWidget* modal = QApplication::activeModalWidget();
        // Null also drops the parent set by an earlier opening once no modal window is up.
        window->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    }
    raise();
    activateWindow();

    // Compared before source_ is overwritten. An unknown file leaves source_ empty, so the next
    // known page is loaded afresh over the message.
    const bool showingIt = !source.isEmpty() && source == source_;
    source_ = source;
    anchor_.clear();
    if (source.isEmpty()) {
        const std::string name = helpFile.toHtmlEscaped().toStdString();
        browser_->setHtml(QStringLiteral("<p>%1</p><p>%2</p>")
                              .arg(uiText(TextId::HelpNotFound, Language::Russian, {name}),
                                   uiText(TextId::HelpNotFound, Language::English, {name})));
        return;
    }
    anchor_ = anchorFor(context);
    QUrl topic = source;
    topic.setFragment(anchor_);
    if (!showingIt)
        browser_->setSource(topic);
    browser_->scrollToAnchor(anchor_);
}

QUrl HelpViewer::currentSource() const
{
    return source_;
}

QString HelpViewer::currentAnchor() const
{
    return anchor_;
}

}  // namespace ravo
