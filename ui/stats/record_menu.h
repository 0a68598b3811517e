#pragma once

#include <QObject>

#include "table/language.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace ravo {

// The record's commands in the table's context menu (the statistics,
// Ctrl+T; continuing the game left unfinished, Ctrl+L) and, while that game
// waits, a line in the menu bar's corner until the player's first action.
// The corner is the "can I still win?" mark's: the line takes it only while
// the mark is off, and gives it back for good.
class RecordMenu : public QObject {
    Q_OBJECT
public:
    // `mark` is the mark's label in the corner, `markSwitch` its switch.
    RecordMenu(QMainWindow& window, QMenu& menu, QLabel& mark, QAction& markSwitch);

    QAction* statistics() const { return statistics_; }
    QAction* continueLast() const { return continue_; }
    QLabel* offerLine() const { return offer_; }

    // A game left unfinished waits: the command can act and the line shows.
    void offer(bool waiting);
    // The line goes (the command stays while `waiting`).
    void withdrawLine();
    void setLanguage(Language language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& window_;
    QLabel& mark_;
    QAction& markSwitch_;
    QAction* statistics_;
    QAction* continue_;
    QLabel* offer_;
    bool lineShown_ = false;
};

}  // namespace ravo
