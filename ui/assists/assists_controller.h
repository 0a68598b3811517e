#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "play/history.h"
#include "play/outcome.h"
#include "solver/hint.h"
#include "solver/search.h"
#include "table/language.h"
#include "table/table_model.h"
#include "ui/toolkit/dialogs.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPoint;
class QShortcut;

namespace ravo {

class TableView;
namespace solver {
class BackgroundVerdict;
}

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
    ~AssistsController() override;

    // New game, Discard anew or a loaded layout: a new history.
    void tableDealt();
    // After every click on the table.
    void clicked(const Outcome& outcome);
    void setLanguage(Language language);

    void undo();
    void redo();
    void hint();
    void backToWinnable();
    void setIndicatorOn(bool on);

    QMenu* contextMenu() const { return menu_; }
    QLabel* indicator() const { return indicator_; }
    const History& history() const { return history_; }
    // A hint or a way back is being searched.
    bool searching() const { return searching_; }
    // Where the table's context menu is opened from the keyboard.
    void openContextMenu(const QPoint& at);
    // Where the keyboard opens it, in the table's pixels.
    QPoint keyboardMenuPoint() const;

    // The settings key of the indicator's switch.
    static const char* const kIndicatorKey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void positionChanged();
    void updateActions();
    void clearMarks();
    void askIndicator();
    void answered(std::uint64_t generation, solver::Verdict verdict);
    void showIndicator(solver::Verdict verdict, bool known);
    void goBack(std::size_t moves);
    enum class Asked { Hint, Back };
    void search(Asked asked);
    void searched(Asked asked, std::uint64_t generation, const solver::Hint& answer, const solver::HintGuide& guide);
    void showHint(const solver::Hint& answer);
    void showBack(const solver::Hint& answer);
    BoxAnswer say(const QString& text, BoxStyle style);
    bool dealt() const;

    QMainWindow& window_;
    TableModel& model_;
    TableView& table_;
    Dialogs& dialogs_;
    WindowHooks hooks_;
    History history_;
    solver::HintGuide guide_;

    QMenu* menu_ = nullptr;
    QAction *undo_, *redo_, *hint_, *back_, *indicatorSwitch_;
    QLabel* indicator_ = nullptr;
    std::vector<std::pair<QAction*, QShortcut*>> nothingTo_;  // a command's key while it cannot act

    std::uint64_t generation_ = 0;
    solver::Verdict shownVerdict_ = solver::Verdict::Undecided;
    bool verdictKnown_ = false;
    std::unique_ptr<solver::BackgroundVerdict> verdicts_;
    bool marksShown_ = false;

    std::uint64_t tableGeneration_ = 0;  // one more for every table shown
    std::thread searcher_;
    bool searching_ = false;
};

}  // namespace ravo
