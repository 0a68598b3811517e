#include "ui/assists/assist_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>

#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"

namespace ravo {

AssistCommands::AssistCommands(QMainWindow& window, TableView& table, std::function<Language()> language)
    : window_(window), table_(table), language_(std::move(language)), menu_(new QMenu(&window))
{
    menu_->setObjectName("assistsMenu");
    undo_ = command("assistUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_ = command("assistRedo", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    hint_ = command("assistHint", {QKeySequence(Qt::Key_H)});
    back_ = command("assistBack", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace)});
    sayWhenIdle(undo_, TextId::AccessNothingToUndo);
    sayWhenIdle(redo_, TextId::AccessNothingToRedo);
    menu_->addSeparator();
    indicatorSwitch_ = new QAction(menu_);
    indicatorSwitch_->setObjectName("assistIndicator");
    indicatorSwitch_->setCheckable(true);
    menu_->addAction(indicatorSwitch_);
    // The language comes from the member: the parameter was moved from above and is empty by now.
    setLanguage(language_());
}

QAction* AssistCommands::command(const char* name, std::initializer_list<QKeySequence> keys)
{
    auto* action = new QAction(menu_);
    action->setObjectName(name);
    action->setShortcuts(QList<QKeySequence>(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    menu_->addAction(action);
    // On the window too, so that the keys work while the menu is closed.
    window_.addAction(action);
    return action;
}

// A disabled command's key would do nothing at all; a player who cannot
// see the menu is told why instead.
void AssistCommands::sayWhenIdle(QAction* command, TextId words)
{
    for (const QKeySequence& key : command->shortcuts()) {
        auto* shortcut = new QShortcut(key, &window_);
        connect(shortcut, &QShortcut::activated, this, [this, words] { table_.announce(uiText(words, language_())); });
        nothingTo_.push_back({command, shortcut});
    }
}

void AssistCommands::enable(const CanAct& can)
{
    undo_->setEnabled(can.undo);
    redo_->setEnabled(can.redo);
    hint_->setEnabled(can.hint);
    back_->setEnabled(can.back);
    // Qt treats a key held by two enabled shortcuts in one window as ambiguous and triggers
    // neither, so exactly one of the pair may be on. This must run after the actions are set, and
    // once before the keys are first used.
    for (const auto& [command, shortcut] : nothingTo_) shortcut->setEnabled(!command->isEnabled());
}

void AssistCommands::setLanguage(Language language)
{
    undo_->setText(uiText(TextId::AssistUndo, language));
    redo_->setText(uiText(TextId::AssistRedo, language));
    hint_->setText(uiText(TextId::AssistHint, language));
    back_->setText(uiText(TextId::AssistBackToWinnable, language));
    indicatorSwitch_->setText(uiText(TextId::AssistIndicatorSwitch, language));
}

}  // namespace ravo
