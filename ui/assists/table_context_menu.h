#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QMainWindow;
class QMenu;

namespace ravo {

class TableView;

// Opens a menu over the table: where a right click was, and, from the
// keyboard (the Menu key, Shift+F10, whichever widget has the focus), on
// the ring's target, where the player's eye (or reader) is. `opening` runs
// first, so that the menu's commands show whether they can act.
class TableContextMenu : public QObject {
public:
    TableContextMenu(QMainWindow& window, TableView& table, QMenu& menu, std::function<void()> opening);

    void openAt(const QPoint& global);
    // Where the keyboard opens it, in the table's pixels: the middle of the
    // table when the keys have not been used.
    QPoint keyboardPoint() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableView& table_;
    QMenu& menu_;
    std::function<void()> opening_;
};

}  // namespace ravo
