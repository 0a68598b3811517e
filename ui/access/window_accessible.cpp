/*
 * Gives certain windows an extra accessible child, a status bar through which announcements reach
 * a screen reader. announce() finds the window around a widget, and its status bar turns the words
 * into a new notification object and sends a show event for it. The window deletes its status bar
 * and the status bar its notifications, through Qt's cache, so the plain pointers back up the
 * chain stay valid. A label known by its object name is moved into the same status bar as its
 * first child.
 */
#include "ui/access/window_accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <deque>

namespace ravo {

namespace {
// The object name is the only link to the label: both the search in markOf() and the factory's
// choice depend on it, so it must match the name set on the label.
constexpr const char* kMarkName = "canIStillWin";
// A reader asks for a notification's words only when it comes to its event,
// which may be after newer ones were said: each keeps its own words, and the
// last few stay to be asked.
constexpr std::size_t kKept = 16;

void tell(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// Looks the label up anew on each call, so no pointer to it can go stale, and a window without one
// gives null.
QLabel* markOf(QWidget* window) { return window ? window->findChild<QLabel*>(kMarkName) : nullptr; }
}  // namespace

// One announcement's words.
class NotificationAccessible : public QAccessibleInterface {
public:
    NotificationAccessible(StatusAccessible* status, QString words) : status_(status), words_(std::move(words)) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The words are the notification's name; every other kind of text is empty.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    // Not owned. The status bar deletes its notifications in its own destructor, so it outlives
    // them.
    StatusAccessible* status_;
    QString words_;
};

class StatusAccessible : public QAccessibleInterface {
public:
    explicit StatusAccessible(WindowAccessible* window) : window_(window) {}
    // The cache owns what is registered with it, and deletes it.
    ~StatusAccessible() override
    {
        for (NotificationAccessible* n : said_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(n));
    }

    bool isValid() const override { return window_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_->window(); }
    QAccessibleInterface* parent() const override { return window_; }
    // The mark, if the window has one, comes first and the notifications follow, oldest first.
    // With a mark and 3 notifications, index 0 is the mark, 1 to 3 are said_[0] to said_[2], and 4
    // gives null; without a mark, index 0 is said_[0].
    QAccessibleInterface* child(int index) const override
    {
        QAccessibleInterface* mark = markInterface();
        if (mark && index == 0) return mark;
        const int k = index - (mark ? 1 : 0);
        return k >= 0 && k < static_cast<int>(said_.size()) ? said_[static_cast<std::size_t>(k)] : nullptr;
    }
    int childCount() const override { return (markInterface() ? 1 : 0) + static_cast<int>(said_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches through child() so that the numbering cannot differ from it; there are at most
        // 1 + 16 children to try between announcements.
        for (int k = 0; k < childCount(); ++k)
            if (this->child(k) == child) return k;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    // The status bar has no widget of its own, so it takes the place of the mark on the screen,
    // and the notifications take the same place from it. With the mark hidden or absent the
    // rectangle is empty.
    QRect rect() const override
    {
        const QLabel* mark = markOf(qobject_cast<QWidget*>(window_->object()));
        if (mark && mark->isVisible()) return QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size());
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

    // A new notification each time, so that the same words twice are heard twice.
    void say(const QString& words)
    {
        auto* said = new NotificationAccessible(this, words);
        QAccessible::registerAccessibleInterface(said);
        // It joins the queue before the event is sent: a notification reports itself visible only
        // while it is the last in the queue, and it must be found as a child when the reader comes
        // for it.
        said_.push_back(said);
        last_ = words;
        ++count_;
        tell(said, QAccessible::ObjectShow);
        // The 17th notification pushes out the first, so 16 remain. Dropping comes after the
        // event, and through the cache, which owns the object.
        if (said_.size() > kKept) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(said_.front()));
            said_.pop_front();
        }
    }
    bool isLatest(const NotificationAccessible* n) const { return !said_.empty() && said_.back() == n; }
    const QString& last() const { return last_; }
    int count() const { return count_; }

private:
    // Asking Qt for the label's interface goes through the factory below, which makes a
    // MarkAccessible for it.
    QAccessibleInterface* markInterface() const
    {
        QLabel* mark = markOf(qobject_cast<QWidget*>(window_->object()));
        return mark ? QAccessible::queryAccessibleInterface(mark) : nullptr;
    }

    WindowAccessible* window_;
    std::deque<NotificationAccessible*> said_;
    QString last_;
    int count_ = 0;
};

// These are defined here, and not in the class, because they need the full StatusAccessible.
QWindow* NotificationAccessible::window() const { return status_->window(); }
QAccessibleInterface* NotificationAccessible::parent() const { return status_; }
QRect NotificationAccessible::rect() const { return status_->rect(); }
QAccessible::State NotificationAccessible::state() const
{
    // Only the newest is on show; the older ones wait for a reader that is
    // still catching up.
    QAccessible::State s;
    s.invisible = !status_->isLatest(this);
    return s;
}

namespace {
// The mark is shown in the menu bar's corner, but the bar lists only its
// menus: a reader finds it in the window's status bar instead.
class MarkAccessible : public QAccessibleWidget {
public:
    explicit MarkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessibleInterface* parent() const override
    {
        // Names the status bar as parent, to match the status bar listing the mark as its child.
        // In a window without a WindowAccessible the label keeps its usual parent.
        auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(widget()->window()));
        return window ? static_cast<QAccessibleInterface*>(window->status()) : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        // The name is the accessible name set on the widget, never the text that the label shows.
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// Only these two window classes get a status bar, one in the role of a window and one of a dialog.
// Other labels and widgets give null and so keep the interface Qt would make for them.
QAccessibleInterface* windowFactory(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (key == QLatin1String("ravo::Form2")) return new WindowAccessible(widget, QAccessible::Window);
    if (key == QLatin1String("ravo::Form5")) return new WindowAccessible(widget, QAccessible::Dialog);
    if (key == QLatin1String("QLabel") && widget->objectName() == QLatin1String(kMarkName))
        return new MarkAccessible(static_cast<QLabel*>(widget));
    return nullptr;
}

// Any widget inside the window will do, as window() climbs to the top level. Null means that this
// window has no status bar, and callers then do nothing or return an empty value.
WindowAccessible* windowInterface(QWidget* widget)
{
    if (!widget) return nullptr;
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(widget->window()));
}
}  // namespace

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role), status_(new StatusAccessible(this))
{
    // Registering gives the status bar the id by which the destructor deletes it, and hands it to
    // Qt's cache.
    QAccessible::registerAccessibleInterface(status_);
}

WindowAccessible::~WindowAccessible() { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(status_)); }

int WindowAccessible::childCount() const { return QAccessibleWidget::childCount() + 1; }

// The status bar takes the index just past the window's own children: with 3 of those,
// childCount() is 4 and index 3 is the status bar. indexOfChild() must keep to the same numbering.
QAccessibleInterface* WindowAccessible::child(int index) const
{
    const int own = QAccessibleWidget::childCount();
    if (index == own) return status_;
    return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == status_) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

void announce(QWidget* widget, const QString& words)
{
    // Empty words make no notification and leave the last words and the count as they were.
    if (words.isEmpty()) return;
    if (WindowAccessible* window = windowInterface(widget)) window->status()->say(words);
}

QString lastAnnouncement(QWidget* widget)
{
    WindowAccessible* window = windowInterface(widget);
    return window ? window->status()->last() : QString();
}

// Counts all that were said, not those still kept: after 20 announcements this is 20, while 16
// notifications remain.
int announcementCount(QWidget* widget)
{
    WindowAccessible* window = windowInterface(widget);
    return window ? window->status()->count() : 0;
}

// The static's initialiser runs once, so further calls install no second factory.
void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ravo
