/*
 * Opens one menu over the table from a right click or from the keyboard. Both ways end in openAt,
 * which first lets the owner bring the menu's commands up to date and then shows it; they differ
 * only in the point.
 */
#include "ui/assists/table_context_menu.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <utility>

#include "ui/table/table_view.h"

namespace ravo {

TableContextMenu::TableContextMenu(QMainWindow& window, TableView& table, QMenu& menu, std::function<void()> opening)
    : table_(table), menu_(menu), opening_(std::move(opening))
{
    table_.setContextMenuPolicy(Qt::CustomContextMenu);
    // The platform turns the Menu key into a context menu event, as it does
    // a right click; eventFilter tells the two apart.
    table_.installEventFilter(this);
    // The shortcuts belong to the window, so they work when another widget has the focus; the
    // filter below sees only what is sent to the table.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, &window);
        connect(shortcut, &QShortcut::activated, this, [this] { openAt(table_.mapToGlobal(keyboardPoint())); });
    }
}

void TableContextMenu::openAt(const QPoint& global)
{
    opening_();
    menu_.popup(global);
}

QPoint TableContextMenu::keyboardPoint() const
{
    TableFocus& focus = table_.focus();
    const FocusTarget* target = focus.shown() ? focus.current() : nullptr;
    return target ? table_.scale().rect(TableFocus::pixelRect(*target)).center() : table_.rect().center();
}

bool TableContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &table_ && event->type() == QEvent::ContextMenu) {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        const bool byKey = asked->reason() == QContextMenuEvent::Keyboard;
        // Both points are in the table's own coordinates, while popup wants the screen's.
        openAt(table_.mapToGlobal(byKey ? keyboardPoint() : asked->pos()));
        // True ends the event here, so the table does not handle the same request again.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ravo
