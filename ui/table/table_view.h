#pragma once

#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "table/card_grid.h"
#include "table/language.h"
#include "table/table_model.h"
#include "targets/hits.h"
#include "ui/table/card_pictures.h"
#include "ui/table/card_slide.h"
#include "ui/table/table_drag.h"
#include "ui/table/table_focus.h"
#include "ui/table/table_scale.h"

class QPainter;

namespace ravo {

// The dark-green table: slot frames, place images and the 52 cards, drawn
// from the model in stacking order. A click is turned into twips and handed
// on with what the model says lies there; the keyboard's ring hands on its
// target the same way.
//
// The view remembers how it last laid each card out; whoever changes the
// model calls tableChanged(), and only the rectangles that differ are
// repainted. Overlays (marks, rings, a card in the hand) invalidate their own
// rectangles with update(QRect) and are drawn by paintOverlays(), after the
// cards.
class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(const TableModel& model, QWidget* parent = nullptr);

    std::function<void(const Hit&)> onClick;

    // Compares the model with what was last laid out and schedules a repaint
    // of exactly the changed rectangles; returns them (empty when the model
    // shows nothing new).
    QRegion tableChanged();

    // Frames a hint around these card rectangles, in the table's own pixels
    // (none: no hint shown).
    void setHintMarks(std::vector<QRect> cards);
    const std::vector<QRect>& hintMarks() const { return hintMarks_; }

    TableFocus& focus() { return focus_; }
    // Moved cards travel while it is on; off, the table jumps as it always did.
    CardSlide& slide() { return slide_; }
    const TableModel& model() const { return model_; }

    // The table fills the view, magnified as far as it fits and centred on
    // the felt: how its pixels lie on the view's.
    const TableScale& scale() const { return scale_; }
    QSize sizeHint() const override;

    // The deck in four colours, or in the usual two.
    void setFourColours(bool on);
    bool fourColours() const { return pictures_.fourColours(); }

    // Names of the targets for a screen reader follow the game's language.
    Language language() const { return language_; }
    void setLanguage(Language language);
    // What the last click did, in words, for a screen reader.
    QString announcement() const;
    void announce(const QString& words);
    // The same, with the words made only once they are asked for: most
    // clicks have nobody listening.
    void announce(std::function<QString()> words);

    // A click on a target from outside the mouse and keys (a screen
    // reader's press): the ring goes there too.
    void press(const Hit& hit);
    void ringTo(const Hit& hit);

signals:
    // The ring moved or showed, or the table under it changed: whoever
    // mirrors the targets (the screen reader's side) catches up.
    void ringChanged();
    // The targets' names follow a new language.
    void languageChanged();
    // After every tableChanged(), with the rectangles it repaints.
    void laidOut(const QRegion& changed);
    // New words were announced.
    void announced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct LaidCard {
        QRect rect;
        std::uint32_t stacking = 0;
        bool framed = false;
        friend bool operator==(const LaidCard&, const LaidCard&) = default;
    };
    CardGrid<LaidCard> layOut() const;

    void paintFelt(QPainter& painter, const QRegion& exposed);
    void paintCards(QPainter& painter, const QRegion& exposed);
    void paintOverlays(QPainter& painter, const QRegion& exposed);
    void click(const Hit& hit);
    void moveRing(FocusMove step);
    void showRing(bool shown);
    void repaintRing();

    const TableModel& model_;
    TableScale scale_;
    CardGrid<LaidCard> laid_;
    CardPictures pictures_;
    TableFocus focus_;
    QRect ringDrawn_;
    TableDrag drag_;
    std::vector<QRect> hintMarks_;
    CardSlide slide_{*this};
    Language language_ = Language::Russian;
    mutable QString announcement_;
    mutable std::function<QString()> unsaid_;
};

}  // namespace ravo
