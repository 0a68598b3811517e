#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "table/language.h"
#include "texts/text_catalogue.h"

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;

namespace ravo {

class TableView;

// The assists' commands, as the table's context menu lists them: undo,
// redo, the hint, the way back and the mark's switch. Their keys act on the
// whole window, the menu closed; the key of a command that cannot act says
// why to a player who cannot see the menu.
class AssistCommands : public QObject {
    Q_OBJECT
public:
    AssistCommands(QMainWindow& window, TableView& table, std::function<Language()> language);

    QMenu* menu() const { return menu_; }
    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }
    QAction* hint() const { return hint_; }
    QAction* back() const { return back_; }
    QAction* indicatorSwitch() const { return indicatorSwitch_; }

    struct CanAct {
        bool undo, redo, hint, back;
    };
    void enable(const CanAct& can);
    void setLanguage(Language language);

private:
    QAction* command(const char* name, std::initializer_list<QKeySequence> keys);
    void sayWhenIdle(QAction* command, TextId words);

    QMainWindow& window_;
    TableView& table_;
    std::function<Language()> language_;
    QMenu* menu_;
    QAction *undo_, *redo_, *hint_, *back_, *indicatorSwitch_;
    std::vector<std::pair<QAction*, QShortcut*>> nothingTo_;  // a command's key while it cannot act
};

}  // namespace ravo
