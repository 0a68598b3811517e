/*
 * Shows the figures worked out from the record, the last results and a list of recent games, and
 * lets the player replay a deal or clear the record. The constructor builds the widgets once;
 * fill() then writes all values into them, and runs again after a reset. Replaying does not touch
 * the table: the deal is left in `chosen_` and the dialog closes as accepted. The rows of the list
 * and `recent_` run in parallel, which is how a row leads back to its deal.
 */
#include "ui/stats/stats_window.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "record/statistics.h"
#include "table/deal_number.h"
#include "ui/stats/results_strip.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

// Row and column order is shared by these names, the keys below and `cells_`; fill() also relies
// on the three difficulties following the first row.
constexpr TextId kRowNames[4] = {TextId::RecordAllDeals, TextId::DealDifficultyEasy, TextId::DealDifficultyMedium,
                                 TextId::DealDifficultyHard};
constexpr TextId kColumnNames[5] = {TextId::RecordPlayed, TextId::RecordWon, TextId::RecordShareWon,
                                    TextId::RecordFewestMoves, TextId::RecordShortestWin};
// Parts of the object names, independent of the language: row 1, column 1 is "stat_easy_won".
const char* const kRowKeys[4] = {"all", "easy", "medium", "hard"};
const char* const kColumnKeys[5] = {"played", "won", "share", "fewest", "shortest"};

QString share(int won, int played, Language language)
{
    // Also keeps the division below from meeting a zero.
    if (played == 0) return uiText(TextId::RecordNone, language);
    // Adding a half before cutting rounds to the nearest: 2 of 3 is 66.67 and gives 67, 1 of 3
    // gives 33.
    const int percent = static_cast<int>((100.0 * won) / played + 0.5);
    return QString::number(percent) + (language == Language::Russian ? QStringLiteral(" %") : QStringLiteral("%"));
}

QString duration(record::UtcSeconds seconds, Language language)
{
    // 125 seconds become 2 and 5.
    return uiText(TextId::RecordMinutes, language,
                  {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}

}  // namespace

StatsWindow::StatsWindow(Dialogs& dialogs, record::GameRecord& record, Language language, QString boxTitle,
                         record::UtcSeconds now, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), record_(record), language_(language), boxTitle_(std::move(boxTitle)),
      now_(now)
{
    setObjectName("statsWindow");
    setWindowTitle(uiText(TextId::WindowOfProgram, language,
                          {textOf(TextId::ProgramTitle, language), textOf(TextId::RecordTitle, language)}));
    auto* layout = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int c = 0; c < 5; ++c) {
        auto* head = new QLabel(uiText(kColumnNames[c], language), this);
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        // Column 0 is kept for the row names and row 0 for these heads, hence the + 1 here and
        // below.
        grid->addWidget(head, 0, c + 1);
    }
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(uiText(kRowNames[r], language), this), r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            // The converted name lasts only to the end of this statement; figure() has stored its
            // own copy by then.
            QLabel* cell = figure(qPrintable(QStringLiteral("stat_%1_%2").arg(kRowKeys[r], kColumnKeys[c])));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(cell, r + 1, c + 1);
            cells_[r][c] = cell;
        }
    }
    layout->addLayout(grid);
    winnable_ = figure("statsWinnable");
    streaks_ = figure("statsStreaks");
    layout->addWidget(winnable_);
    layout->addWidget(streaks_);

    layout->addSpacing(6);
    layout->addWidget(new QLabel(uiText(TextId::RecordLastGames, language), this));
    strip_ = new ResultsStrip(this);
    layout->addWidget(strip_);

    layout->addSpacing(6);
    layout->addWidget(new QLabel(uiText(TextId::RecordRecentGames, language), this));
    recentList_ = new QTreeWidget(this);
    recentList_->setObjectName("statsRecent");
    recentList_->setRootIsDecorated(false);
    recentList_->setHeaderLabels({uiText(TextId::RecordColumnDeal, language), uiText(TextId::RecordColumnResult, language),
                                  uiText(TextId::RecordColumnDate, language)});
    recentList_->setAccessibleName(uiText(TextId::RecordRecentGames, language));
    // The stretch gives the list whatever height is left when the window grows.
    layout->addWidget(recentList_, 1);

    auto* buttons = new QHBoxLayout;
    playAgain_ = new QPushButton(uiText(TextId::RecordPlayAgain, language), this);
    playAgain_->setObjectName("statsPlayAgain");
    reset_ = new QPushButton(uiText(TextId::RecordReset, language), this);
    reset_->setObjectName("statsReset");
    auto* close = new QPushButton(uiText(TextId::RecordClose, language), this);
    close->setObjectName("statsClose");
    for (QPushButton* button : {playAgain_, reset_, close}) {
        // Room for the whole caption with the style's margins on both sides.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin + 12);
    }
    buttons->addWidget(playAgain_);
    buttons->addWidget(reset_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(playAgain_, &QPushButton::clicked, this, &StatsWindow::playAgain);
    connect(reset_, &QPushButton::clicked, this, &StatsWindow::resetAsked);
    // Closing rejects, so an accepted dialog means that a deal was chosen.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The item is null when no row is current, which turns the button off.
    connect(recentList_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { playAgain_->setEnabled(item != nullptr); });
    // Activating a row, by a double click or Enter on many platforms, does the same as the button.
    connect(recentList_, &QTreeWidget::itemActivated, this, &StatsWindow::playAgain);

    // Needs every widget above to exist, since it sets the texts and the state of the buttons.
    fill();
    // At least 560 x 420, at most 800 x 600: a hint of 500 x 700 opens as 560 x 600.
    resize(sizeHint().expandedTo(QSize(560, 420)).boundedTo(QSize(800, 600)));
}

QLabel* StatsWindow::figure(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow the interaction flags, which set a click-only focus policy themselves; this one
    // lets Tab reach the figure too.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

void StatsWindow::fill()
{
    // Worked out afresh from all games at each call, so nothing here has to be kept up to date
    // between calls.
    const record::Statistics stats = record::statisticsOf(record_.games());
    const Language l = language_;
    const QString none = uiText(TextId::RecordNone, l);
    for (int r = 0; r < 4; ++r) {
        // Row 0 is the total and the others are shifted by one: row 2, medium, reads
        // byDifficulty[1].
        const record::Figures& f = r == 0 ? stats.all : stats.byDifficulty[static_cast<std::size_t>(r - 1)];
        const QString values[5] = {
            QString::number(f.played), QString::number(f.won), share(f.won, f.played, l),
            f.fewestMoves ? QString::number(*f.fewestMoves) : none,
            f.shortestWin ? duration(*f.shortestWin, l) : none};
        for (int c = 0; c < 5; ++c) {
            cells_[r][c]->setText(values[c]);
            // Read alone, a figure says what it counts.
            cells_[r][c]->setAccessibleName(uiText(kRowNames[r], l) + QStringLiteral(", ") +
                                            uiText(kColumnNames[c], l) + QStringLiteral(": ") + values[c]);
        }
    }
    // The share counts only deals known as winnable, and the two numbers behind it follow in the
    // same sentence.
    winnable_->setText(uiText(TextId::RecordWinnableShare, l,
                              {share(stats.all.wonWinnable, stats.all.playedWinnable, l).toStdString(),
                               std::to_string(stats.all.wonWinnable), std::to_string(stats.all.playedWinnable)}));
    winnable_->setAccessibleName(winnable_->text());
    streaks_->setText(uiText(TextId::RecordStreaks, l,
                             {std::to_string(stats.currentStreak), std::to_string(stats.bestStreak)}));
    streaks_->setAccessibleName(streaks_->text());
    strip_->setResults(stats.lastResults, l);

    // Kept as a member because playAgain() finds the deal in it by row number; sorting or
    // filtering the list alone would break that match.
    recent_ = record_.recentGames(kRecentShown);
    recentList_->clear();
    for (const record::GameSummary& game : recent_) {
        // A deal without a number is listed as a loaded layout.
        const QString deal = game.deal.number
                                 ? uiText(TextId::RecordDealNumber, l, {formatDealNumber(*game.deal.number)})
                                 : uiText(TextId::RecordLoadedLayout, l);
        const QString date =
            QDateTime::fromSecsSinceEpoch(game.started, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // Giving the list as parent appends the item and hands it over, so rows keep the order of
        // `recent_` and clear() deletes them.
        auto* item = new QTreeWidgetItem(recentList_, {deal, resultWords(game.result, l), date});
        item->setTextAlignment(0, Qt::AlignLeft);
    }
    for (int c = 0; c < 3; ++c) recentList_->resizeColumnToContents(c);
    // The refill leaves no row chosen; the button waits for the next one.
    playAgain_->setEnabled(false);
    reset_->setEnabled(!recent_.empty());
}

void StatsWindow::playAgain()
{
    const int row = recentList_->indexOfTopLevelItem(recentList_->currentItem());
    // With no current item the row is -1, and nothing is chosen.
    if (row < 0 || row >= static_cast<int>(recent_.size())) return;
    const record::DealFacts& deal = recent_[static_cast<std::size_t>(row)].deal;
    // The number and the text are both copied, as a loaded layout has no number to go by.
    chosen_ = Chosen{deal.number, deal.dealText};
    accept();
}

void StatsWindow::resetAsked()
{
    // Named in the question and in the failure message, so the player sees which file is meant.
    const std::string file = record_.file().string();
    if (dialogs_.message(this, uiText(TextId::RecordResetQuestion, language_, {file}), boxTitle_,
                         BoxStyle::YesNoQuestion, language_) != BoxAnswer::Yes)
        return;
    if (!record_.reset(now_))
        dialogs_.message(this, uiText(TextId::RecordResetFailed, language_, {file}), boxTitle_, BoxStyle::Plain,
                         language_);
    // Runs after a failed reset as well, so the window shows what the record holds in either case.
    fill();
}

}  // namespace ravo
