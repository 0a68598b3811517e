#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "table/language.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ravo {

class Dialogs;
class ResultsStrip;

// The statistics of the games recorded, read when the window opens: the
// figures of all deals and of each difficulty, the streaks, the last games
// as a picture and the recent ones as a list, any of which can be played
// again. Every figure is a label of its own, named for a screen reader.
class StatsWindow : public QDialog {
    Q_OBJECT
public:
    // `now` is for a reset's copy of the old file.
    StatsWindow(Dialogs& dialogs, record::GameRecord& record, Language language, QString boxTitle,
                record::UtcSeconds now, QWidget* parent = nullptr);

    // The deal the player asked to play again, when they did.
    struct Chosen {
        std::optional<std::uint32_t> number;
        std::string dealText;  // a loaded layout's
    };
    const std::optional<Chosen>& chosen() const { return chosen_; }

    static constexpr int kRecentShown = 20;

private:
    void fill();
    void playAgain();
    void resetAsked();
    QLabel* figure(const char* name);

    Dialogs& dialogs_;
    record::GameRecord& record_;
    Language language_;
    QString boxTitle_;
    record::UtcSeconds now_;
    std::vector<record::GameSummary> recent_;
    std::optional<Chosen> chosen_;

    // [row][column]: all deals, easy, medium, hard; played, won, share,
    // fewest moves, shortest win.
    QLabel* cells_[4][5];
    QLabel* winnable_;
    QLabel* streaks_;
    ResultsStrip* strip_;
    QTreeWidget* recentList_;
    QPushButton* playAgain_;
    QPushButton* reset_;
};

}  // namespace ravo
