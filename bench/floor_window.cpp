// The floor the game is measured against: the least a Qt Widgets program
// built from the same packages does to show what the game shows at start. A
// 400 x 300 window centred on the screen; any key opens, in its place, a main
// window with a menu bar over a 707 x 526 area, where a click toggles a
// card-sized frame around the point clicked, repainting only that.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <memory>

namespace {

const QColor kGreen(0, 96, 0);

class Area : public QWidget {
public:
    explicit Area(QSize size, QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kGreen);
        if (framed_.isNull()) return;
        painter.setPen(QPen(QColor(255, 215, 0), 2));
        painter.drawRect(QRectF(framed_).adjusted(1, 1, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QRect around(event->position().toPoint() - QPoint(25, 37), QSize(50, 75));
        update(framed_.isNull() ? around : framed_);
        framed_ = framed_.isNull() ? around : QRect();
    }

private:
    QRect framed_;
};

class First : public Area {
public:
    explicit First(std::unique_ptr<QMainWindow>& main) : Area({400, 300}), main_(main)
    {
        setWindowTitle(QStringLiteral("Floor"));
        move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    }

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        main_ = std::make_unique<QMainWindow>();
        QMenu* game = main_->menuBar()->addMenu(QStringLiteral("Game"));
        game->addAction(QStringLiteral("New game"));
        game->addAction(QStringLiteral("Load"));
        main_->menuBar()->addMenu(QStringLiteral("Service"))->addAction(QStringLiteral("About"));
        main_->menuBar()->addAction(QStringLiteral("Quit"));
        main_->setCentralWidget(new Area({707, 526}));
        main_->setWindowTitle(QStringLiteral("Floor main"));
        main_->setFixedSize(main_->sizeHint());
        QRect frame = main_->frameGeometry();
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        main_->move(frame.topLeft());
        main_->show();
        close();
    }

private:
    std::unique_ptr<QMainWindow>& main_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    std::unique_ptr<QMainWindow> main;
    First first(main);
    first.show();
    return app.exec();
}
