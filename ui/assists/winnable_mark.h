#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

#include "solver/background_verdict.h"
#include "ui/toolkit/window_thread_mail.h"
#include "table/language.h"

class QLabel;
class QMainWindow;

namespace ravo {

class GameSteps;

// The "can I still win?" mark in the menu bar's corner. While it is on, it
// says whether the table can still be won, searched off the window's thread
// and said once found; the verdict is kept with the table in the history,
// so that an undo or redo back to a table already judged shows it at once.
class WinnableMark : public QObject {
public:
    WinnableMark(QMainWindow& window, GameSteps& steps, std::function<Language()> language);

    QLabel* label() const { return label_; }
    void setOn(bool on);
    // After every new table: the verdict kept, or a search for one.
    void tableShown();
    void setLanguage(Language language);

private:
    void answered(std::uint64_t serial, const solver::TableVerdict& answer);
    // Nothing known: "deciding" while a deal is in play.
    void show(std::optional<solver::Verdict> verdict);

    GameSteps& steps_;
    std::function<Language()> language_;
    QLabel* label_;
    bool on_ = false;
    std::optional<solver::Verdict> shown_;
    QString said_;  // the last verdict a reader was told
    WindowThreadMail mail_;  // before the search, which posts to it until joined
    solver::BackgroundVerdict verdicts_;
};

}  // namespace ravo
