#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace ravo {

// A picture drawn from its SVG at paint time, so it stays sharp at any
// device pixel ratio; it reports a click like an image control does.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

    QString resource() const { return resource_; }
    bool isLoaded() const { return renderer_.isValid(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString resource_;
    QSvgRenderer renderer_;
    bool pressed_ = false;
};

}  // namespace ravo
