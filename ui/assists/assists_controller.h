#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "play/history.h"
#include "play/outcome.h"
#include "solver/hint.h"
#include "table/language.h"
#include "table/table_model.h"
#include "ui/assists/assist_commands.h"
#include "ui/assists/game_steps.h"
#include "ui/assists/hint_search.h"
#include "ui/assists/shown_hint.h"
#include "ui/assists/solver_plays.h"
#include "ui/assists/table_context_menu.h"
#include "ui/assists/winnable_mark.h"
#include "ui/toolkit/dialogs.h"

class QLabel;
class QMainWindow;
class QMenu;

namespace ravo {

class TableView;

// Undo, redo, the hint and the "can I still win?" mark of the main window.
// It keeps the deal's history; the window tells it of every deal and every
// click, and it hands back what the player must be told of a redo.
class AssistsController : public QObject {
    Q_OBJECT
public:
    struct WindowHooks {
        std::function<Language()> language;
        std::function<QString()> boxTitle;
        std::function<void(const Outcome&)> tell;  // a redo that wins again
    };

    AssistsController(QMainWindow& window, TableModel& model, TableView& table, Dialogs& dialogs, WindowHooks hooks);

    // New game, Discard anew or a loaded layout: a new history. The window
    // has repainted the table already, here and after a click.
    void tableDealt();
    void clicked(const Outcome& outcome);
    void setLanguage(Language language);

    void undo();
    void redo();
    void hint();
    void backToWinnable();
    void setIndicatorOn(bool on);
    // The demo, send-home, finishing by itself and moves that travel.
    SolverPlays& plays() { return plays_; }
    const GameSteps& steps() const { return steps_; }

    // A kept game played again: its table is in the model, its history here.
    void tableRestored(History history);
    // Whoever keeps the record of play hears of each undo and redo taken
    // and of each hint asked.
    struct Heard {
        std::function<void(Step, std::size_t)> stepTaken;
        std::function<void()> hintAsked;
    };
    void hear(Heard heard);

    QMenu* contextMenu() const { return commands_.menu(); }
    QLabel* indicator() const { return mark_.label(); }
    const History& history() const { return steps_.history(); }
    // A hint or a way back is being searched.
    bool searching() const { return search_.searching(); }
    // Where the table's context menu is opened from the keyboard.
    void openContextMenu(const QPoint& at) { contextMenu_.openAt(at); }
    // Where the keyboard opens it, in the table's pixels.
    QPoint keyboardMenuPoint() const { return contextMenu_.keyboardPoint(); }

private:
    void tableShown();
    void updateActions();
    void answered(HintSearch::Asked asked, const solver::Hint& answer);
    void showHint(const solver::Hint& answer);
    void showBack(const solver::Hint& answer);
    bool askDemo();
    BoxAnswer say(const QString& text, BoxStyle style);

    QMainWindow& window_;
    TableModel& model_;
    TableView& table_;
    Dialogs& dialogs_;
    WindowHooks hooks_;
    std::function<void()> hintAsked_;

    GameSteps steps_;
    AssistCommands commands_;
    TableContextMenu contextMenu_;
    ShownHint shownHint_;
    WinnableMark mark_;
    SolverPlays plays_;
    HintSearch search_;  // last: its search stops before what it reads goes
};

}  // namespace ravo
