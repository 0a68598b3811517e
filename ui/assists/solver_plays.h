#pragma once

#include <QObject>
#include <functional>

#include "record/game_record.h"
#include "solver/hint.h"
#include "table/language.h"
#include "table/table_model.h"
#include "ui/assists/paced_moves.h"
#include "ui/toolkit/dialogs.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace ravo {

class GameSteps;
class TableView;

// The solver at the table: the demo plays its winning line from the table
// as it stands, send-home puts every card that can go onto its foundation
// there, and, switched on, the game finishes by itself once nothing is left
// to choose. Every move is two clicks on the player's own path, so it is
// recorded, undone and told to a screen reader as the player's are. The
// switch of moves that travel is kept here too, with the demo's pace.
class SolverPlays : public QObject {
public:
    struct Hooks {
        std::function<Language()> language;
        // A search for the demo from the current table; its answer comes to demoAnswered().
        // False when another search is under way.
        std::function<bool()> askDemo;
        std::function<BoxAnswer(const QString& text, BoxStyle style)> say;
    };

    SolverPlays(QMainWindow& window, TableModel& model, TableView& table, GameSteps& steps, QMenu& menu,
                Hooks hooks);

    QAction* demo() const { return demo_; }
    QAction* sendHome() const { return sendHome_; }
    QAction* autoFinishSwitch() const { return autoFinish_; }
    QAction* animateSwitch() const { return animate_; }
    QMenu* paceMenu() const { return paceMenu_; }

    // Who makes the move being recorded now.
    record::Mover mover() const { return paced_.mover(); }
    // A line is being played (or the demo's is being searched).
    bool playing() const { return paced_.running() || demoWanted_; }

    void demoAnswered(const solver::Hint& answer);
    // A move was recorded: after the player's, the rest may now be forced.
    void moved();
    // Any new table; one that none of our moves made ends the line.
    void tableShown();
    void dealt();
    void enable(bool inPlay);
    void setLanguage(Language language);

private:
    void demoCommand();
    void sendHomeCommand();
    void finishIfForced();
    void setAutoFinish(bool on);
    void setAnimate(bool on);

    QMainWindow& window_;
    TableModel& model_;
    TableView& table_;
    GameSteps& steps_;
    Hooks hooks_;
    PacedMoves paced_;
    bool demoWanted_ = false;
    QAction *demo_, *sendHome_, *autoFinish_, *animate_;
    QMenu* paceMenu_;
    QActionGroup* paces_;
};

}  // namespace ravo
