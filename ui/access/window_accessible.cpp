#include "ui/access/window_accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace ravo {

namespace {
constexpr const char* kMarkName = "canIStillWin";

void tell(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

QLabel* markOf(QWidget* window) { return window ? window->findChild<QLabel*>(kMarkName) : nullptr; }
}  // namespace

// The words, shown to the reader for as long as nothing newer is said.
class NotificationAccessible : public QAccessibleInterface {
public:
    explicit NotificationAccessible(StatusAccessible* status) : status_(status) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = words_.isEmpty();
        return s;
    }

    void say(const QString& words)
    {
        // Shown anew each time, so that the same words twice are heard twice.
        if (!words_.isEmpty()) tell(this, QAccessible::ObjectHide);
        words_ = words;
        ++count_;
        tell(this, QAccessible::NameChanged);
        tell(this, QAccessible::ObjectShow);
    }
    const QString& words() const { return words_; }
    int count() const { return count_; }

private:
    StatusAccessible* status_;
    QString words_;
    int count_ = 0;
};

class StatusAccessible : public QAccessibleInterface {
public:
    // The cache owns what is registered with it, and deletes it.
    explicit StatusAccessible(WindowAccessible* window) : window_(window), notification_(new NotificationAccessible(this))
    {
        QAccessible::registerAccessibleInterface(notification_);
    }
    ~StatusAccessible() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notification_)); }

    bool isValid() const override { return window_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_->window(); }
    QAccessibleInterface* parent() const override { return window_; }
    QAccessibleInterface* child(int index) const override
    {
        QAccessibleInterface* mark = markInterface();
        if (mark && index == 0) return mark;
        return index == (mark ? 1 : 0) ? notification_ : nullptr;
    }
    int childCount() const override { return markInterface() ? 2 : 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int k = 0; k < childCount(); ++k)
            if (this->child(k) == child) return k;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QLabel* mark = markOf(qobject_cast<QWidget*>(window_->object()));
        if (mark && mark->isVisible()) return QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size());
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

    NotificationAccessible& notification() { return *notification_; }

private:
    QAccessibleInterface* markInterface() const
    {
        QLabel* mark = markOf(qobject_cast<QWidget*>(window_->object()));
        return mark ? QAccessible::queryAccessibleInterface(mark) : nullptr;
    }

    WindowAccessible* window_;
    NotificationAccessible* notification_;
};

QWindow* NotificationAccessible::window() const { return status_->window(); }
QAccessibleInterface* NotificationAccessible::parent() const { return status_; }
QRect NotificationAccessible::rect() const { return status_->rect(); }

namespace {
// The mark is shown in the menu bar's corner, but the bar lists only its
// menus: a reader finds it in the window's status bar instead.
class MarkAccessible : public QAccessibleWidget {
public:
    explicit MarkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessibleInterface* parent() const override
    {
        auto* window = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(widget()->window()));
        return window ? static_cast<QAccessibleInterface*>(window->status()) : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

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

WindowAccessible* windowInterface(QWidget* widget)
{
    if (!widget) return nullptr;
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(widget->window()));
}
}  // namespace

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role), status_(new StatusAccessible(this))
{
    QAccessible::registerAccessibleInterface(status_);
}

WindowAccessible::~WindowAccessible() { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(status_)); }

int WindowAccessible::childCount() const { return QAccessibleWidget::childCount() + 1; }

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
    if (words.isEmpty()) return;
    if (WindowAccessible* window = windowInterface(widget)) window->status()->notification().say(words);
}

QString lastAnnouncement(QWidget* widget)
{
    WindowAccessible* window = windowInterface(widget);
    return window ? window->status()->notification().words() : QString();
}

int announcementCount(QWidget* widget)
{
    WindowAccessible* window = windowInterface(widget);
    return window ? window->status()->notification().count() : 0;
}

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ravo
