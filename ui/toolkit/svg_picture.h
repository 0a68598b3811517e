#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

namespace ravo {

// A picture drawn from its SVG for the size and device pixel ratio it is
// shown at, so it stays sharp at any ratio; it reports a click like an image
// control does.
//
// Copies drawn beforehand for some pixel ratios may be given: at those
// ratios they are shown as they are, and the SVG is not even read.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);
    ~SvgPicture() override;

    // A resource holding this picture drawn at `ratio` (see prerenderedImage).
    void addPrerendered(qreal ratio, const QString& pngResource);

    QString resource() const { return resource_; }
    // Whether the SVG and every copy drawn beforehand can be read.
    bool isLoaded() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Prerendered {
        qreal ratio;
        QString resource;
        QImage image;  // taken at its first paint
    };
    // The colour the window shows under this picture.
    QColor colourUnder() const;

    QString resource_;
    std::vector<Prerendered> prerendered_;
    QImage drawn_;  // from the SVG, for the last size and ratio, over drawnOver_
    QColor drawnOver_;
    bool pressed_ = false;
};

}  // namespace ravo
