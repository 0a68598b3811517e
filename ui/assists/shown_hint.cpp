/*
 * Puts the hint's marks on the table and watches the whole application's input to take them off.
 * show() installs this object as an event filter on qApp and clear() removes it; shown_ tells
 * whether it is installed.
 */
#include "ui/assists/shown_hint.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/table/table_view.h"

namespace ravo {

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

}  // namespace

ShownHint::ShownHint(TableView& table) : table_(table) {}

ShownHint::~ShownHint()
{
    if (shown_) qApp->removeEventFilter(this);
}

void ShownHint::show(std::vector<QRect> marks)
{
    table_.setHintMarks(std::move(marks));
    // A second hint only replaces the marks, as the filter is in place already.
    if (shown_) return;
    shown_ = true;
    qApp->installEventFilter(this);
}

void ShownHint::clear()
{
    if (!shown_) return;
    shown_ = false;
    qApp->removeEventFilter(this);
    table_.setHintMarks({});
}

bool ShownHint::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Shortcut: clear(); break;
    case QEvent::KeyPress:
        if (!isModifier(static_cast<QKeyEvent*>(event)->key())) clear();
        break;
    default: break;
    }
    // The event is passed on, so the click or key that clears the marks still does its own work.
    return QObject::eventFilter(watched, event);
}

}  // namespace ravo
