#include "ui/assists/winnable_mark.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QCoreApplication>
#include <algorithm>

#include "solver/hint.h"
#include "solver/kept_verdict.h"
#include "solver/position.h"
#include "ui/access/window_accessible.h"
#include "ui/assists/game_steps.h"
#include "ui/toolkit/texts.h"

namespace ravo {

namespace {
// The menu bar places its corner widget by the size the widget asks for,
// which for a label is its text's, however fixed its size is.
class MarkLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return minimumSize() == maximumSize() ? maximumSize() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};
}  // namespace

WinnableMark::WinnableMark(QMainWindow& window, GameSteps& steps, std::function<Language()> language)
    : steps_(steps),
      language_(std::move(language)),
      label_(new MarkLabel(&window)),
      verdicts_(
          [this](std::uint64_t serial, const solver::TableVerdict& answer) {
              mail_.post([this, serial, answer] { answered(serial, answer); });
          },
          solver::kHintLimits)
{
    label_->setObjectName("canIStillWin");
    // The Fusion style draws a caption centred in its box less one pixel at
    // the top and three at the bottom: the mark's text is centred alike.
    label_->setContentsMargins(6, 1, 6, 3);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window.menuBar()->setCornerWidget(label_, Qt::TopRightCorner);
    label_->setVisible(false);
    setLanguage(language_());
}

void WinnableMark::setOn(bool on)
{
    on_ = on;
    said_.clear();
    label_->setVisible(on);
    if (on) tableShown();
    else verdicts_.stop();
}

void WinnableMark::tableShown()
{
    if (!on_ || !steps_.inPlay()) {
        verdicts_.stop();
        show(std::nullopt);
        return;
    }
    const std::optional<solver::Verdict> kept = solver::keptVerdict(steps_.history());
    show(kept);
    if (kept) verdicts_.stop();
    else verdicts_.ask(steps_.serial(), solver::positionOf(steps_.table()));
}

void WinnableMark::answered(std::uint64_t serial, const solver::TableVerdict& answer)
{
    // An answer for a table the player has already left says nothing of this one.
    if (serial != steps_.serial()) return;
    solver::keepVerdict(steps_.history(), answer.verdict, answer.line);
    if (on_) show(answer.verdict);
}

void WinnableMark::show(std::optional<solver::Verdict> verdict)
{
    shown_ = verdict;
    const Language language = language_();
    QString text;
    if (steps_.inPlay()) {
        if (!verdict) text = uiText(TextId::IndicatorDeciding, language);
        else if (*verdict == solver::Verdict::Won) text = uiText(TextId::IndicatorCanBeWon, language);
        else if (*verdict == solver::Verdict::Lost) text = uiText(TextId::IndicatorCannotBeWon, language);
        else text = uiText(TextId::IndicatorNotDecided, language);
    }
    label_->setText(text);
    label_->setToolTip(uiText(TextId::IndicatorTip, language));
    label_->setAccessibleName(uiText(TextId::IndicatorName, language, {text.toStdString()}));
    label_->setAccessibleDescription(uiText(TextId::IndicatorTip, language));
    // A verdict that differs from the last one told is said; "deciding"
    // after every move would only talk over the move's own words.
    if (on_ && verdict && label_->accessibleName() != said_) {
        said_ = label_->accessibleName();
        announce(label_, said_);
    }
}

void WinnableMark::setLanguage(Language language)
{
    // Wide enough for the longest answer, so that the bar never lays out anew
    // or cuts a word off when the answer changes.
    int widest = 0;
    for (TextId id : {TextId::IndicatorCanBeWon, TextId::IndicatorCannotBeWon, TextId::IndicatorDeciding,
                      TextId::IndicatorNotDecided})
        widest = std::max(widest, label_->fontMetrics().horizontalAdvance(uiText(id, language)));
    const QMargins m = label_->contentsMargins();
    // As tall as a menu caption's box, so that its text, centred alike,
    // sits on the captions' baseline.
    auto* bar = qobject_cast<QMenuBar*>(label_->parentWidget());
    const int height = bar && !bar->actions().isEmpty() ? bar->actionGeometry(bar->actions().front()).height()
                                                        : label_->QLabel::sizeHint().height();
    label_->setFixedSize(widest + m.left() + m.right() + 2, height);
    // The bar places its corner widget only when it lays itself out anew.
    if (bar) {
        QResizeEvent relayout(bar->size(), bar->size());
        QCoreApplication::sendEvent(bar, &relayout);
    }
    show(shown_);
}

}  // namespace ravo
