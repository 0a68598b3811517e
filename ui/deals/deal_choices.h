#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <optional>

#include "solver/deal_finder.h"
#include "solver/search_worker.h"
#include "table/deal_number.h"
#include "table/language.h"

class QAction;
class QActionGroup;
class QTimer;
class QMainWindow;
class QMenu;

namespace ravo {

class Dialogs;

// The deals New game may lay out, and the deal on the table: its number,
// shown with its difficulty once known as a line of the table's context
// menu, copied or typed in to play a deal again, and the player's choice of
// only winnable deals, of one difficulty, remembered in the user's settings
// (deals/winnableOnly, deals/difficulty). The line opens onto the commands,
// so that the menu keeps its own items where they were, the mark's switch
// last.
class DealChoices : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<Language()> language;
        std::function<QString()> boxTitle;
        // Lays out the numbered deal as New game lays out any deal.
        std::function<void(DealNumber)> layOut;
    };
    DealChoices(QMainWindow& window, QMenu& menu, Dialogs& dialogs, Hooks hooks);
    ~DealChoices() override;

    // Whether New game takes its deal from here rather than from the clock.
    bool choosesNewGames() const { return wish_.winnableOnly; }
    // New game under the player's choice: a deal laid out now if one is
    // ready, else as soon as one is (the window stays live meanwhile).
    void newGame();

    // What lies on the table now.
    void numberedDealLaidOut(DealNumber number);
    enum class Unnumbered { NotDealt, LoadedByName };
    void unnumberedDealLaidOut(Unnumbered why);

    void setLanguage(Language language);

    solver::DealWish wish() const { return wish_; }
    std::optional<DealNumber> number() const { return number_; }
    std::optional<solver::Difficulty> difficulty() const { return difficulty_; }
    // True while a New game waits for its deal.
    bool waiting() const { return waiting_; }

    // The caption line: the submenu that holds the commands on deals.
    QMenu* caption() const { return caption_; }
    QAction* copyNumber() const { return copy_; }
    QAction* playNumber() const { return play_; }
    QAction* winnableOnly() const { return winnableOnly_; }
    QMenu* difficultyMenu() const { return difficultyMenu_; }

signals:
    // A deal New game waited for was laid out, or the current deal's
    // difficulty became known.
    void changed();

private:
    void chooseWish(const solver::DealWish& wish);
    void stopWaiting();
    // Looks, on the window's thread, for what the background threads found.
    void poll();
    void pollWhileBusy();
    void studyCurrentDeal();
    void updateCaption();
    void askForNumber();

    QMainWindow& window_;
    Dialogs& dialogs_;
    Hooks hooks_;
    solver::DealWish wish_;
    std::optional<DealNumber> number_;
    std::optional<solver::Difficulty> difficulty_;
    Unnumbered unnumbered_ = Unnumbered::NotDealt;
    std::uint64_t dealSerial_ = 0;  // tells a late study of an earlier deal
    bool waiting_ = false;
    QMenu* caption_;
    QAction* copy_;
    QAction* play_;
    QAction* winnableOnly_;
    QMenu* difficultyMenu_;
    QActionGroup* difficultyGroup_;
    QAction* bands_[4];  // any, easy, medium, hard
    QTimer* poll_;
    // A study's answer, handed over from its thread: the deal's serial and
    // its band. The window's thread takes it on its next poll.
    std::mutex studied_mutex_;
    std::optional<std::pair<std::uint64_t, std::optional<solver::Difficulty>>> studied_;
    bool studying_ = false;
    // Declared last: they stop their threads before the rest is gone.
    solver::SearchWorker study_;
    std::unique_ptr<solver::DealPreparer> preparer_;
};

// The settings' spelling of a difficulty: "any", "easy", "medium", "hard";
// anything else reads as any.
std::optional<solver::Difficulty> difficultyOfSetting(const QString& value);
QString settingOfDifficulty(std::optional<solver::Difficulty> difficulty);

}  // namespace ravo
