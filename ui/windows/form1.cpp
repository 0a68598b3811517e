#include "ui/windows/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "storage/data_files.h"
#include "storage/line_file.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/prerendered_image.h"
#include "ui/toolkit/svg_picture.h"
#include "ui/toolkit/texts.h"
#include "ui/windows/screen_check.h"
#include "ui/windows/window_icon.h"

namespace ravo {

namespace {
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kTimerMs = 10000;
}  // namespace

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

Form1::Form1(Dialogs& dialogs, std::function<void()> openMainWindow, std::function<QSize()> screenSize,
             QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs),
      openMainWindow_(std::move(openMainWindow)),
      screenSize_(std::move(screenSize))
{
    setObjectName(QStringLiteral("Form1"));
    language_ = iniLanguage(readFirstLine(kIniFile));
    setWindowTitle(uiText(TextId::ProgramTitle, language_));
    setWindowIcon(programIcon());
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    const QString splash = QStringLiteral(":/splash.svg");
    Image1 = new SvgPicture(splash, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, kHeight);
    // Drawn at build time: the first frame needs neither the vector renderer nor a font.
    for (qreal ratio : {1.0, 2.0}) Image1->addPrerendered(ratio, prerenderedResource(splash, ratio));
    connect(Image1, &SvgPicture::clicked, this, &Form1::screenTest);
    // Shown once the window is on its way to the screen, see setVisible.
    Image1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerMs);
    connect(Timer1, &QTimer::timeout, this, &Form1::screenTest);
    Timer1->start();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// A child shown with its window is the program's first accessibility event, and
// the toolkit sets up its screen-reader bridge at that event, before the window
// is even asked for: the picture is shown after the window, within the same
// frame, so the window reaches the screen as early as one without children.
void Form1::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        Image1->show();
}

void Form1::screenTest()
{
    if (tested_)
        return;
    tested_ = true;
    // Stopped before the warning can open, so a tick behind it cannot warn twice.
    Timer1->stop();

    const QSize size = screenSize_();
    if (!screenLargeEnough(size.width(), size.height())) {
        dialogs_.message(this, uiText(TextId::ScreenWarning, language_), uiText(TextId::ScreenWarningTitle, language_),
                         BoxStyle::Information, language_);
        close();
        emit ended();
        return;
    }
    openMainWindow_();
    close();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    screenTest();
}

// Closed by the window manager before the test: nothing else may open later.
void Form1::closeEvent(QCloseEvent* event)
{
    const bool closedUntested = !tested_;
    tested_ = true;
    Timer1->stop();
    event->accept();
    if (closedUntested)
        emit ended();
}

}  // namespace ravo
