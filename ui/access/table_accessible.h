#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <vector>

#include "targets/hits.h"

namespace ravo {

class TableView;
class TargetAccessible;

// What a screen reader sees of the table: one child per target a click can
// reach now, in the ring's order, named in the game's language, with a
// press action that plays as a click does. The table's description holds
// what the last click did, and the window announces each new outcome. A
// target's description says where it lies.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableView* view);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    TableView* view() const;
    TargetAccessible* targetFor(const Hit& hit) const;

    // Tells the reader what changed since it was last told: children gone or
    // come, the selection, the ring's target.
    void sync();
    void namesChanged();
    // Tells the words just announced.
    void tellAnnouncement();

private:
    std::vector<Hit> targets() const;

    mutable std::array<TargetAccessible*, 52 + 11> children_{};
    std::vector<Hit> told_;
    Hit toldSelected_;
    Hit toldFocus_;
    bool toldFocused_ = false;
    QMetaObject::Connection ringChanged_;
    QMetaObject::Connection languageChanged_;
    QMetaObject::Connection announced_;
};

class TargetAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TargetAccessible(TableView* view, const Hit& hit) : view_(view), hit_(hit) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const Hit& hit() const { return hit_; }

private:
    QPointer<TableView> view_;
    Hit hit_;
};

// Lets Qt build the table's accessible side; once per program is enough.
void installTableAccessibility();

}  // namespace ravo
