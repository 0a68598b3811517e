#include "ui/stats/record_menu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/toolkit/texts.h"

namespace ravo {

RecordMenu::RecordMenu(QMainWindow& window, QMenu& menu, QLabel& mark, QAction& markSwitch)
    : QObject(&window), window_(window), mark_(mark), markSwitch_(markSwitch)
{
    // Before the mark's switch and its separator, which stay last.
    const QList<QAction*> items = menu.actions();
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    menu.insertSeparator(before);
    auto command = [&](const char* name, const QKeySequence& key) {
        auto* action = new QAction(&menu);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        menu.insertAction(before, action);
        // On the window too, so that the keys work while the menu is closed.
        window_.addAction(action);
        return action;
    };
    statistics_ = command("recordStatistics", QKeySequence(Qt::CTRL | Qt::Key_T));
    continue_ = command("recordContinue", QKeySequence(Qt::CTRL | Qt::Key_L));
    continue_->setEnabled(false);

    offer_ = new QLabel(&window);
    offer_->setObjectName("continueOffer");
    offer_->setContentsMargins(6, 0, 6, 0);
    offer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    offer_->setVisible(false);
    connect(&markSwitch_, &QAction::toggled, this, [this](bool on) {
        if (on) withdrawLine();
    });
}

void RecordMenu::offer(bool waiting)
{
    continue_->setEnabled(waiting);
    if (!waiting) {
        withdrawLine();
        return;
    }
    if (markSwitch_.isChecked() || lineShown_) return;
    lineShown_ = true;
    window_.menuBar()->setCornerWidget(offer_, Qt::TopRightCorner);
    offer_->setVisible(true);
    qApp->installEventFilter(this);
}

void RecordMenu::withdrawLine()
{
    if (!lineShown_) return;
    lineShown_ = false;
    qApp->removeEventFilter(this);
    offer_->setVisible(false);
    window_.menuBar()->setCornerWidget(&mark_, Qt::TopRightCorner);
}

bool RecordMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The player's first press of a key or a button, anywhere in the game.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) withdrawLine();
    return QObject::eventFilter(watched, event);
}

void RecordMenu::setLanguage(Language language)
{
    statistics_->setText(uiText(TextId::RecordStatistics, language));
    continue_->setText(uiText(TextId::RecordContinue, language));
    offer_->setText(uiText(TextId::RecordContinueOffer, language));
    offer_->setAccessibleName(offer_->text());
    // The bar lays out its corner by this width: the whole line, never cut.
    const QMargins m = offer_->contentsMargins();
    offer_->setFixedWidth(offer_->fontMetrics().horizontalAdvance(offer_->text()) + m.left() + m.right() + 2);
}

}  // namespace ravo
