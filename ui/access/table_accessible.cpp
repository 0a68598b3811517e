/*
 * Presents the table to screen readers as a list whose children are the targets a click can reach
 * now. Children are made on first request, one per slot, and stay until the list itself goes, so a
 * target that vanishes and returns is the same object to the reader. The view's signals drive the
 * events: sync() compares the current targets, selection and ring with what was last told and
 * sends the differences. Requests the other way, such as names, rectangles and actions, are
 * answered from the view at the moment they are made.
 */
#include "ui/access/table_accessible.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "table/places.h"
#include "texts/access_words.h"
#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"
#include "ui/access/window_accessible.h"
#include "ui/toolkit/texts.h"

namespace ravo {

namespace {
// Cards fill the first slots row by row and the places follow them. With 4 suits and 13 ranks, the
// card at row 2, column 3 gets 1 * 13 + 3 - 1 = 15, place 1 gets 52 and place 11 gets 62, the last
// slot of children_. Rows, columns and places count from 1; a Nothing hit has no slot and must be
// kept out.
std::size_t slotOf(const Hit& hit)
{
    if (hit.kind == Hit::Kind::Card) return static_cast<std::size_t>((hit.card.row - 1) * kRankCount + hit.card.col - 1);
    return static_cast<std::size_t>(kSuitCount * kRankCount + hit.place - 1);
}

// Callers take null to mean that the hit is not a target at present, though its accessible object
// may still exist.
const FocusTarget* targetOf(TableView* view, const Hit& hit) { return findTarget(view->focus().rows(), hit); }

// Both sync() and TargetAccessible::state() ask here, so the selection events and the state a
// reader then queries agree.
Hit selectedHit(const TableModel& m)
{
    if (m.selState != kCardSelected || !m.framed[m.selected()]) return Hit{};
    return Hit::onCard(m.selected());
}

void tell(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// `changed` names the flags that changed, not their new values; the reader gets those from
// state(). That is why sync() sends the same flags for the card that lost the selection and the
// one that gained it.
void tellState(QAccessibleInterface* iface, QAccessible::State changed)
{
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

// Qt offers the class name of the object and then those of its base classes; null leaves the
// object to the other factories.
QAccessibleInterface* tableFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("ravo::TableView"))
        if (auto* view = qobject_cast<TableView*>(object)) return new TableAccessible(view);
    return nullptr;
}
}  // namespace

void installTableAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::List)
{
    // The view only says that something changed; a reader that is not
    // listening costs nothing.
    ringChanged_ = QObject::connect(view, &TableView::ringChanged, [this] {
        if (QAccessible::isActive()) sync();
    });
    languageChanged_ = QObject::connect(view, &TableView::languageChanged, [this] {
        if (QAccessible::isActive()) namesChanged();
    });
    // Not held back by isActive() like the two above, so the window's last words and count are
    // kept up even with no reader listening.
    announced_ = QObject::connect(view, &TableView::announced, [this] { tellAnnouncement(); });
    // The children present at the start count as told, so the first sync() reports only what
    // differs from them.
    told_ = targets();
}

// The lambdas capture `this` without a receiver object, so Qt would not cut the connections when
// this object goes. Registered children belong to Qt's cache and must be deleted through it by id,
// not with delete.
TableAccessible::~TableAccessible()
{
    QObject::disconnect(ringChanged_);
    QObject::disconnect(languageChanged_);
    QObject::disconnect(announced_);
    for (TargetAccessible* child : children_)
        if (child) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
}

TableView* TableAccessible::view() const { return static_cast<TableView*>(widget()); }

std::vector<Hit> TableAccessible::targets() const
{
    std::vector<Hit> hits;
    for (const auto& row : view()->focus().rows())
        for (const FocusTarget& t : row) hits.push_back(t.hit);
    return hits;
}

// Registering gives the child its id and hands it to Qt's cache; children_ keeps only a plain
// pointer for finding it again. The array is mutable because const queries make children on
// demand.
TargetAccessible* TableAccessible::targetFor(const Hit& hit) const
{
    if (hit.kind == Hit::Kind::Nothing) return nullptr;
    TargetAccessible*& child = children_[slotOf(hit)];
    if (!child) {
        child = new TargetAccessible(view(), hit);
        QAccessible::registerAccessibleInterface(child);
    }
    return child;
}

int TableAccessible::childCount() const { return static_cast<int>(targets().size()); }

QAccessibleInterface* TableAccessible::child(int index) const
{
    const std::vector<Hit> hits = targets();
    if (index < 0 || index >= static_cast<int>(hits.size())) return nullptr;
    return targetFor(hits[static_cast<std::size_t>(index)]);
}

// Compares hits, not pointers, and gives -1 for a child whose target cannot be reached now, even
// though the object still exists.
int TableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* target = dynamic_cast<const TargetAccessible*>(child);
    if (!target) return -1;
    const std::vector<Hit> hits = targets();
    const auto at = std::find(hits.begin(), hits.end(), target->hit());
    return at == hits.end() ? -1 : static_cast<int>(at - hits.begin());
}

// The reader gives screen coordinates: they are turned into the view's own, then into a hit. A
// spot that hits something outside the current targets gives null.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    const Hit hit = view()->scale().hitAt(view()->model(), local);
    return targetOf(view(), hit) ? targetFor(hit) : nullptr;
}

// The ring keeps its place while the table lacks the keyboard focus, but then no child counts as
// focused.
QAccessibleInterface* TableAccessible::focusChild() const
{
    if (!view()->hasFocus()) return nullptr;
    return targetFor(view()->focus().hit());
}

QString TableAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return uiText(TextId::AccessTable, view()->language());
    case QAccessible::Description: return view()->announcement();
    default: return QAccessibleWidget::text(t);
    }
}

// Events compare the last told state with the present one. If the targets were A, B and are now B,
// C, A is told as destroyed, C as created, and the list as reordered. The told_ fields are updated
// here alone, after the constructor.
void TableAccessible::sync()
{
    const std::vector<Hit> now = targets();
    for (const Hit& hit : told_)
        if (std::find(now.begin(), now.end(), hit) == now.end()) tell(targetFor(hit), QAccessible::ObjectDestroyed);
    for (const Hit& hit : now)
        if (std::find(told_.begin(), told_.end(), hit) == told_.end()) tell(targetFor(hit), QAccessible::ObjectCreated);
    // Order counts in this comparison, so the same targets in another order send this event alone.
    if (told_ != now) tell(this, QAccessible::ObjectReorder);
    told_ = now;

    QAccessible::State selected;
    selected.selected = true;
    const Hit nowSelected = selectedHit(view()->model());
    if (!(nowSelected == toldSelected_)) {
        // targetFor() gives null for a Nothing hit, hence the checks.
        if (auto* was = targetFor(toldSelected_)) tellState(was, selected);
        if (auto* is = targetFor(nowSelected)) tellState(is, selected);
        toldSelected_ = nowSelected;
    }

    const Hit ring = view()->focus().hit();
    const bool focused = view()->hasFocus();
    // The focus is told when the ring moves while the table has the focus, and also when the table
    // gains the focus with the ring where it was.
    if (focused && (!toldFocused_ || !(ring == toldFocus_)))
        if (auto* target = targetFor(ring)) tell(target, QAccessible::Focus);
    toldFocus_ = ring;
    toldFocused_ = focused;
}

// The table's description holds the words for whoever asks; a reader hears
// them through the window's notification.
void TableAccessible::tellAnnouncement()
{
    // The reader learns of the new children and selection before it hears the words about them.
    sync();
    tell(this, QAccessible::DescriptionChanged);
    announce(view(), view()->announcement());
}

// Only children already made are told; the others take the current language when they are first
// asked for their name.
void TableAccessible::namesChanged()
{
    tell(this, QAccessible::NameChanged);
    for (TargetAccessible* child : children_)
        if (child) tell(child, QAccessible::NameChanged);
}

QWindow* TargetAccessible::window() const
{
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TargetAccessible::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString TargetAccessible::text(QAccessible::Text t) const
{
    if (!view_) return {};
    const FocusTarget* target = targetOf(view_, hit_);
    if (!target) return {};
    if (t == QAccessible::Name) return QString::fromStdString(targetWords(view_->model(), *target, view_->language()));
    if (t != QAccessible::Description) return {};
    return QString::fromStdString(placeWords(view_->model(), *target, view_->language()));
}

// The target's rectangle is scaled to the view's present size first; then only its corner is moved
// to screen coordinates, as the size stays the same.
QRect TargetAccessible::rect() const
{
    if (!view_) return {};
    const FocusTarget* target = targetOf(view_, hit_);
    if (!target) return {};
    const QRect local = view_->scale().rect(TableFocus::pixelRect(*target));
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

// A child whose target is gone stays alive but reports itself invisible, with no other flag set.
QAccessible::State TargetAccessible::state() const
{
    QAccessible::State s;
    if (!view_ || !targetOf(view_, hit_)) {
        s.invisible = true;
        return s;
    }
    s.focusable = true;
    s.focused = view_->hasFocus() && view_->focus().hit() == hit_;
    if (hit_.kind == Hit::Kind::Card) {
        s.selectable = true;
        s.selected = selectedHit(view_->model()) == hit_;
    }
    return s;
}

// The cast must come before the change to void*: the action interface is the second base and lies
// at another address within the object, and Qt casts the pointer straight back to that type.
void* TargetAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TargetAccessible::actionNames() const { return {pressAction(), setFocusAction()}; }

// The click runs after the reader's call has returned: it may open a box
// that waits for the player.
void TargetAccessible::doAction(const QString& actionName)
{
    if (!view_) return;
    // The queued call gets copies and not `this`, since this object may be deleted before the call
    // runs.
    QPointer<TableView> view = view_;
    const Hit hit = hit_;
    const bool press = actionName == pressAction();
    if (!press && actionName != setFocusAction()) return;
    QMetaObject::invokeMethod(
        view_.data(),
        [view, hit, press] {
            if (!view) return;
            if (press)
                view->press(hit);
            else
                view->ringTo(hit);
        },
        Qt::QueuedConnection);
}

}  // namespace ravo
