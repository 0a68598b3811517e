#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

class QWidget;

namespace ravo {

class StatusAccessible;

// A window as a screen reader sees it, with a status bar of its own after
// its other children: the "can I still win?" mark lies in it, and a new
// notification in it carries each thing the window announces. A reader speaks a
// notification in a status bar as it shows, without naming its role; it
// ignores the changes of anything but the focus otherwise.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    StatusAccessible* status() const { return status_; }

private:
    StatusAccessible* status_;
};

// Says `words` through the window that holds `widget`; with no reader on the
// accessibility bus, nothing is sent.
void announce(QWidget* widget, const QString& words);

// What the last announcement of that window said (empty before any), and
// how many it has made.
QString lastAnnouncement(QWidget* widget);
int announcementCount(QWidget* widget);

// Lets Qt build the windows' accessible sides; once per program is enough.
void installWindowAccessibility();

}  // namespace ravo
