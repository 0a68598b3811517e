#include "ui/windows/table_look.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"
#include "ui/toolkit/user_settings.h"

namespace ravo {

namespace {
const QString kFourColoursKey = QStringLiteral("look/fourColours");
const QString kGeometryKey = QStringLiteral("window/geometry");
constexpr std::array<double, 9> kZoomSteps{1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};
// Factors this close are one step: a window of odd size fits one a hair off.
constexpr double kSameZoom = 0.01;

QRect availableFor(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
}  // namespace

TableLook::TableLook(QMainWindow& window, TableView& table, QMenu& menu)
    : QObject(&window), window_(window), table_(table)
{
    // Before the mark's switch and its separator, which stay last; a line
    // of its own that opens onto the commands keeps the menu short.
    const QList<QAction*> items = menu.actions();
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    menu.insertSeparator(before);
    submenu_ = new QMenu(&menu);
    submenu_->setObjectName("lookMenu");
    menu.insertMenu(before, submenu_);
    auto command = [&](const char* name, const QList<QKeySequence>& keys) {
        QAction* action = submenu_->addAction(QString());
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window too, so that the keys work while the menu is closed.
        window_.addAction(action);
        return action;
    };
    // Ctrl+= too: on most keyboards the plus needs Shift.
    zoomIn_ = command("lookZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = command("lookZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    actualSize_ = command("lookActualSize", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    submenu_->addSeparator();
    fourColours_ = command("lookFourColours", {});
    fourColours_->setCheckable(true);
    connect(zoomIn_, &QAction::triggered, this, &TableLook::zoomIn);
    connect(zoomOut_, &QAction::triggered, this, &TableLook::zoomOut);
    connect(actualSize_, &QAction::triggered, this, &TableLook::actualSize);

    const bool four = userSettings().value(kFourColoursKey, false).toBool();
    fourColours_->setChecked(four);
    table_.setFourColours(four);
    connect(fourColours_, &QAction::toggled, this, [this](bool on) {
        userSettings().setValue(kFourColoursKey, on);
        table_.setFourColours(on);
    });
}

void TableLook::setLanguage(Language language)
{
    submenu_->setTitle(uiText(TextId::LookMenu, language));
    zoomIn_->setText(uiText(TextId::LookZoomIn, language));
    zoomOut_->setText(uiText(TextId::LookZoomOut, language));
    actualSize_->setText(uiText(TextId::LookActualSize, language));
    fourColours_->setText(uiText(TextId::LookFourColours, language));
}

std::span<const double> TableLook::zoomSteps() { return kZoomSteps; }

double TableLook::nextZoom(double factor, int direction)
{
    if (direction > 0) {
        for (double step : kZoomSteps)
            if (step > factor + kSameZoom) return step;
    } else {
        for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
            if (*step < factor - kSameZoom) return *step;
    }
    return factor;
}

double TableLook::currentZoom() const
{
    if (askedSize_.isValid() && window_.size() != askedSize_ && !window_.isMaximized()) return askedZoom_;
    return table_.scale().factor();
}

void TableLook::zoomTo(double factor)
{
    const QSize seed = tablePixelSize();
    const QSize around = window_.size() - table_.size();  // the menu bar
    const QRect available = availableFor(window_);
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    // The largest step up to `factor` whose window the screen holds.
    QSize wanted;
    double step = factor;
    for (;; step = nextZoom(step, -1)) {
        wanted = QSize(int(std::lround(seed.width() * step)), int(std::lround(seed.height() * step))) + around;
        if (available.isEmpty() || step <= 1 ||
            (wanted.width() + frame.width() <= available.width() &&
             wanted.height() + frame.height() <= available.height()))
            break;
    }
    if (window_.isMaximized() || window_.isFullScreen()) window_.showNormal();
    // The window grows or shrinks about its middle, and stays on the screen.
    QRect placed(QPoint(), wanted + frame);
    placed.moveCenter(window_.frameGeometry().center());
    if (!available.isEmpty()) {
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
    }
    askedSize_ = wanted;
    askedZoom_ = step;
    window_.resize(wanted);
    window_.move(placed.topLeft());
}

void TableLook::actualSize()
{
    if (window_.isMaximized() || window_.isFullScreen()) window_.showNormal();
    const QPoint middle = window_.frameGeometry().center();
    askedSize_ = window_.minimumSize();
    askedZoom_ = 1;
    window_.resize(window_.minimumSize());
    QRect placed = window_.frameGeometry();
    placed.moveCenter(middle);
    window_.move(placed.topLeft());
}

bool restoreWindowPlace(QMainWindow& window)
{
    const QByteArray kept = userSettings().value(kGeometryKey).toByteArray();
    if (kept.isEmpty() || !window.restoreGeometry(kept)) return false;
    keepWindowOnScreen(window);
    return true;
}

void keepWindowOnScreen(QMainWindow& window)
{
    // A smaller screen than last time: the window fits inside it again.
    const QRect available = availableFor(window);
    if (available.isEmpty() || window.isMaximized() || window.isFullScreen()) return;
    if (available.contains(window.frameGeometry())) return;
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room = (available.size() - frame).expandedTo(window.minimumSize());
    window.resize(window.size().boundedTo(room));
    QRect placed(window.frameGeometry().topLeft(), window.size() + frame);
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    window.move(placed.topLeft());
}

void rememberWindowPlace(const QMainWindow& window, QPoint firstPlace)
{
    // A window left as it first opens, at its own size in the middle of the
    // screen, is nothing to remember: a player who never changed it finds
    // no settings file of the game's. A pixel off is a zoom back rounded.
    const bool asOpened = !window.isMaximized() && !window.isFullScreen() && window.size() == window.minimumSize() &&
                          (window.pos() - firstPlace).manhattanLength() <= 2;
    QSettings settings = userSettings();
    if (asOpened) {
        if (settings.contains(kGeometryKey)) settings.remove(kGeometryKey);
        return;
    }
    settings.setValue(kGeometryKey, window.saveGeometry());
}

}  // namespace ravo
