#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "ui/table/hint_marks.h"

using namespace ravo;

namespace {

const QColor kFelt(0, 96, 0);
const QColor kFace(Qt::white);
const QRect kCard(40, 40, 50, 75);

double luminance(QColor c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The contrast ratio of two colours, 1 to 21.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A white card on `ground`, which is felt, or a face for a card that lies on
// another; `asSource` paints the mark of the card to move, else of where it goes.
QImage marked(QColor ground, bool asSource, bool withMark = true)
{
    QImage image(140, 160, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.fillRect(kCard, kFace);
    if (withMark) {
        // The other mark lies far off the picture: only this one shows.
        const QRect away(1000, 1000, 50, 75);
        paintHintMarks(painter, QRegion(image.rect()), asSource ? std::vector<QRect>{kCard, away}
                                                              : std::vector<QRect>{away, kCard});
    }
    return image;
}

// The points of a closed path just around the card, `out` pixels from its edge.
std::vector<QPoint> around(int out)
{
    const QRect r = kCard.adjusted(-out, -out, out, out);
    std::vector<QPoint> path;
    for (int x = r.left(); x < r.right(); ++x) path.push_back({x, r.top()});
    for (int y = r.top(); y < r.bottom(); ++y) path.push_back({r.right(), y});
    for (int x = r.right(); x > r.left(); --x) path.push_back({x, r.bottom()});
    for (int y = r.bottom(); y > r.top(); --y) path.push_back({r.left(), y});
    return path;
}

// The longest stretch of the mark's edge, as seen across the 4 pixels just
// outside the card, in which no pixel stands out (contrast 3:1 or more) from
// `ground`.
int longestUnseenStretch(const QImage& image, QColor ground)
{
    std::vector<std::vector<QPoint>> rings;
    for (int out = 1; out <= 4; ++out) rings.push_back(around(out));
    // The rings differ in length; each is walked by the same share of its way.
    const std::size_t steps = rings.back().size();
    int run = 0, longest = 0;
    for (std::size_t k = 0; k < steps; ++k) {
        bool seen = false;
        for (const auto& ring : rings) {
            const QPoint p = ring[k * ring.size() / steps];
            seen = seen || contrast(image.pixelColor(p), ground) >= 3.0;
        }
        run = seen ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

int pixelsDiffering(const QImage& a, const QImage& b, const QRect& in)
{
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

class HintMarksTest : public QObject {
    Q_OBJECT
private slots:
    // Each mark shows all the way round on the felt and on a card face: no
    // stretch of it longer than a dash's gap blends into what lies under it.
    void eachMarkStandsOutOnFeltAndOnAFace_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("card to move, on the felt") << true << kFelt;
        QTest::newRow("card to move, on a card") << true << kFace;
        QTest::newRow("where it goes, on the felt") << false << kFelt;
        QTest::newRow("where it goes, on a card") << false << kFace;
    }
    void eachMarkStandsOutOnFeltAndOnAFace()
    {
        QFETCH(bool, asSource);
        QFETCH(QColor, ground);
        const QImage image = marked(ground, asSource);
        QVERIFY2(longestUnseenStretch(image, ground) <= 2,
                 qPrintable(QString::number(longestUnseenStretch(image, ground))));
        // Without a mark the same look finds nothing: the card's own edge
        // is no mark.
        QVERIFY(longestUnseenStretch(marked(ground, asSource, false), ground) > 100);
    }

    // The two marks differ at a glance: the card to move has its corner
    // filled, in a colour that stands out on its face; where it goes keeps its
    // face as it was, and is framed by a broken line, not a whole one.
    void theCardToMoveAndWhereItGoesAreMarkedDifferently()
    {
        const QImage plain = marked(kFelt, true, false);
        const QImage source = marked(kFelt, true);
        const QImage destination = marked(kFelt, false);
        const QRect corner(kCard.topRight() + QPoint(-1 - kHintCorner / 2, 2), QSize(kHintCorner / 2, kHintCorner / 2));
        const QRect face = kCard.adjusted(2, 2, -2, -2);
        QCOMPARE(pixelsDiffering(destination, plain, face), 0);
        QVERIFY(pixelsDiffering(source, plain, corner) > corner.width() * corner.height() / 2);
        for (int y = corner.top(); y < corner.top() + 3; ++y)
            QVERIFY(contrast(source.pixelColor(corner.right() - 1, y), kFace) >= 3.0);
        // Along the top, just outside the card: one colour throughout for
        // the card to move, changing every few pixels where it goes.
        auto changes = [&](const QImage& image) {
            int n = 0;
            for (int x = kCard.left() + 4; x < kCard.right() - 4; ++x)
                n += image.pixel(x, kCard.top() - 2) != image.pixel(x + 1, kCard.top() - 2);
            return n;
        };
        QCOMPARE(changes(source), 0);
        QVERIFY(changes(destination) >= kCard.width() / 4);
    }
};

QTEST_MAIN(HintMarksTest)
#include "hint_marks_test.moc"
