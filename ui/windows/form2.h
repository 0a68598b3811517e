#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "play/outcome.h"
#include "record/game_record.h"
#include "storage/data_dir_fault.h"
#include "storage/data_files.h"
#include "table/deal.h"
#include "table/deal_number.h"
#include "table/table_model.h"
#include "targets/hits.h"
#include "ui/toolkit/dialogs.h"
#include "ui/windows/captions.h"

class QAction;
class QMenu;

namespace ravo {

class AssistsController;
class DealChoices;
class TableLook;
class GameRecorder;
class RecordMenu;
class TableView;

// The main window: the table, its menus, and the commands around play.
// It owns the game's whole state and its data files.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    // The data files live in `directory` (by default the current directory);
    // the games are recorded in `recordFile`, when there is one.
    Form2(Dialogs& dialogs, RandomSource& random, std::filesystem::path directory = {},
          std::optional<std::filesystem::path> recordFile = std::nullopt, QWidget* parent = nullptr);
    ~Form2() override;

    // Shows the window centred on its screen and says once, if so, that the
    // current directory will not take the game's files.
    void showCentred();
    // The data folder asked for (`asked`, as given) could not be had: said
    // once, in place of each file's own problem, which all follow from it.
    void dataDirUnusable(std::string asked, DataDirResult why) { dataDirProblem_ = {std::move(asked), std::move(why)}; }

    const TableModel& model() const { return model_; }
    Language language() const;
    bool messagesOn() const;
    QAction* action(const char* objectName) const;
    TableView* table() const { return table_; }
    AssistsController* assists() const { return assists_; }
    DealChoices* deals() const { return deals_; }
    TableLook* look() const { return look_; }
    GameRecorder* recorder() const { return recorder_.get(); }

    // Lays out the numbered deal as New game would have dealt it.
    void playDeal(DealNumber number);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void applyLanguage(Language language, const MenuCaptions& captions);
    void chooseLanguage(Language language);

    void newGame();
    void layOutNewDeal(RandomSource& random);
    void dealAnew();
    void saveDeal();
    void loadDeal();
    void howToPlay();
    void about();
    void showStatistics();
    void continueLastGame();
    std::optional<record::KeptGame> keptGame();
    // The game under way, if any, is given up: the table left is judged by
    // what is known of it already.
    void leaveGame();
    void layOutDealText(const std::string& dealText);
    // What is known of the deal on `dealt`, the table of a game's first move.
    record::DealFacts dealFacts(const TableModel& dealt) const;

    void cardTableClicked(const Hit& hit);
    void tell(const Outcome& outcome);
    void say(const QString& text);
    // Says once per file what a data file that cannot be used means.
    void storageFailed(const std::vector<StorageProblem>& problems);

    Dialogs& dialogs_;
    RandomSource& random_;
    DataFiles files_;
    TableModel model_;
    MessageTexts messages_;
    QString helpFile_;
    std::vector<StorageProblem> startupProblems_;
    std::set<std::string> storageWarned_;
    struct DataDirProblem {
        std::string asked;
        DataDirResult why;
    };
    std::optional<DataDirProblem> dataDirProblem_;

    TableView* table_ = nullptr;
    AssistsController* assists_ = nullptr;
    DealChoices* deals_ = nullptr;
    TableLook* look_ = nullptr;
    QPoint centredAt_;  // where the window first opens, for a kept place
    std::unique_ptr<GameRecorder> recorder_;
    RecordMenu* recordMenu_ = nullptr;
    QMenu* igra_ = nullptr;
    QMenu* leg_ = nullptr;
    QAction *ig1_, *ig5_, *ig2_, *ig3_, *ig7_, *ig8_, *ig4_, *leg1_, *leg3_, *vix_;
};

}  // namespace ravo
