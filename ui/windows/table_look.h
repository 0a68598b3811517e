#pragma once

#include <QObject>
#include <QSize>
#include <span>

#include "table/language.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ravo {

class TableView;

// How big the table is shown and in which deck, as the player chose: the
// zoom commands of the table's context menu (a line of it that opens onto
// them) (Ctrl+Plus, Ctrl+Minus, Ctrl+0)
// size the window to the next step of magnification, the table filling it
// whatever its size; the four-colour deck is a switch kept in the user's
// settings (look/fourColours). The window's place and size are kept there
// too (window/geometry) and given back at the next start.
class TableLook : public QObject {
    Q_OBJECT
public:
    TableLook(QMainWindow& window, TableView& table, QMenu& menu);

    void setLanguage(Language language);

    // The magnification steps the zoom commands go through.
    static std::span<const double> zoomSteps();
    // The step after (or before) `factor`, or `factor` when there is none.
    static double nextZoom(double factor, int direction);

    void zoomIn() { zoomTo(nextZoom(currentZoom(), +1)); }
    void zoomOut() { zoomTo(nextZoom(currentZoom(), -1)); }
    void actualSize();

    QMenu* menu() const { return submenu_; }
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* actualSizeAction() const { return actualSize_; }
    QAction* fourColoursAction() const { return fourColours_; }

private:
    double currentZoom() const;
    void zoomTo(double factor);

    QMainWindow& window_;
    TableView& table_;
    QMenu* submenu_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;
    QAction* fourColours_;
    // A size asked of the window that it has not reached yet: the next step
    // goes on from there, not from the table as it still is.
    QSize askedSize_;
    double askedZoom_ = 1;
};

// The window's place and size as the player left them, clamped to the
// screens it may now be shown on; false when none are kept.
bool restoreWindowPlace(QMainWindow& window);
// Once shown, when the frame it was given is known: inside the screen.
void keepWindowOnScreen(QMainWindow& window);
// Nothing is kept for a window as it first opens: at its own size, at
// `firstPlace` (the middle of the screen).
void rememberWindowPlace(const QMainWindow& window, QPoint firstPlace);

}  // namespace ravo
