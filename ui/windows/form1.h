#pragma once

#include <functional>

#include <QSize>
#include <QWidget>

#include "table/language.h"

class QTimer;

namespace ravo {

class Dialogs;
class SvgPicture;

// The size of the primary screen in pixels.
QSize primaryScreenSize();

// The splash window. The first character key, click on the picture or tick
// of the timer runs the screen test; a screen large enough gets the main
// window, otherwise the player is warned and the program ends.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The main window is opened through openMainWindow while the splash is
    // still on screen, so the program never runs out of windows in between.
    Form1(Dialogs& dialogs, std::function<void()> openMainWindow,
          std::function<QSize()> screenSize = primaryScreenSize, QWidget* parent = nullptr);

    Language language() const { return language_; }

    void setVisible(bool visible) override;

public slots:
    // Runs once; later calls do nothing.
    void screenTest();

signals:
    // The splash closed without opening the main window: the program ends.
    void ended();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Dialogs& dialogs_;
    std::function<void()> openMainWindow_;
    std::function<QSize()> screenSize_;
    Language language_ = Language::Russian;
    SvgPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    bool tested_ = false;
};

}  // namespace ravo
