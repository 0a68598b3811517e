/*
 * Draws one mark for each result at a fixed pitch and keeps the same row as words in the
 * accessible name. setResults() is the way in: it stores the results, rebuilds the words, then
 * asks for a new layout and a repaint. sizeHint() and paintEvent() both work from the stored
 * vector, so width and drawing stay in step.
 */
#include "ui/stats/results_strip.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "ui/toolkit/texts.h"

namespace ravo {

QString resultWords(record::Result result, Language language)
{
    switch (result) {
    case record::Result::InPlay: return uiText(TextId::ResultInPlay, language);
    case record::Result::Unfinished: return uiText(TextId::ResultUnfinished, language);
    case record::Result::Won: return uiText(TextId::ResultWon, language);
    case record::Result::WonByDemo: return uiText(TextId::ResultWonByDemo, language);
    case record::Result::GivenUpWinnable: return uiText(TextId::ResultGivenUpWinnable, language);
    case record::Result::GivenUpLost: return uiText(TextId::ResultGivenUpLost, language);
    case record::Result::GivenUpUnknown: return uiText(TextId::ResultGivenUpUnknown, language);
    }
    return {};
}

ResultsStrip::ResultsStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName("statsStrip");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ResultsStrip::setResults(std::vector<record::Result> results, Language language)
{
    results_ = std::move(results);
    QStringList words;
    for (record::Result result : results_) words << resultWords(result, language);
    // An empty list is read out as having no games, rather than as an empty name.
    const QString row = words.isEmpty() ? uiText(TextId::RecordNoGames, language) : words.join(QStringLiteral(", "));
    setAccessibleName(uiText(TextId::RecordLastGamesName, language, {row.toStdString()}));
    // The width follows the number of results, so the layout must ask for the size again; update()
    // alone would only repaint.
    updateGeometry();
    update();
}

QSize ResultsStrip::sizeHint() const
{
    // An empty strip keeps the room of one mark. Three results give 3 * 14 + 2 = 44 pixels by 15.
    const int count = std::max<int>(1, static_cast<int>(results_.size()));
    return {count * kPitch + 2, kMarkSize + 4};
}

void ResultsStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor won(0x1b, 0x7a, 0x2e);
    const QColor lost(0xb0, 0x1e, 0x1e);
    const QColor open(0x70, 0x70, 0x70);
    for (std::size_t k = 0; k < results_.size(); ++k) {
        // The mark at k = 2 starts at 1 + 28 + 0.5 = 29.5 and is 10 wide, leaving 4 pixels before
        // the next.
        const QRectF box(1 + static_cast<double>(k) * kPitch + 0.5, 2.5, kMarkSize - 1, kMarkSize - 1);
        switch (results_[k]) {
        case record::Result::Won:
            painter.setPen(Qt::NoPen);
            painter.setBrush(won);
            painter.drawEllipse(box);
            break;
        case record::Result::WonByDemo:
            painter.setPen(QPen(won, 2));
            painter.setBrush(Qt::NoBrush);
            // Half of the 2-pixel pen falls outside the path, so drawing one pixel further in
            // makes the ring's outer edge match the full disc's.
            painter.drawEllipse(box.adjusted(1, 1, -1, -1));
            break;
        case record::Result::GivenUpWinnable:
        case record::Result::GivenUpLost:
        case record::Result::GivenUpUnknown:
            painter.setPen(QPen(lost, 2));
            painter.drawLine(box.topLeft() + QPointF(1, 1), box.bottomRight() - QPointF(1, 1));
            painter.drawLine(box.topRight() + QPointF(-1, 1), box.bottomLeft() + QPointF(1, -1));
            break;
        case record::Result::Unfinished:
        case record::Result::InPlay:
            painter.setPen(Qt::NoPen);
            painter.setBrush(open);
            painter.drawEllipse(box.center(), 2.5, 2.5);
            break;
        }
    }
}

}  // namespace ravo
