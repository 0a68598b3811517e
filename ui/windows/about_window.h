#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <utility>

#include "table/language.h"

namespace ravo {

class Dialogs;

// A rectangle as the window was designed, in twips.
struct TwipsRect {
    int left, top, width, height;
    QRect toPixels() const;
};

// The about window, Form3 in Russian (also the victory window, whatever the
// language) and Form4 in English: the same controls, each language's texts
// in boxes of their own. OK and the close box close it; F1 opens the help
// file it was given.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(Language language, Dialogs& dialogs, QString helpFile, QWidget* parent = nullptr);

    QString helpFile() const { return helpFile_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dialogs& dialogs_;
    QString helpFile_;
};

// The two about windows under the names the game gives them.
class Form3 : public AboutWindow {
public:
    Form3(Dialogs& dialogs, QString helpFile, QWidget* parent = nullptr)
        : AboutWindow(Language::Russian, dialogs, std::move(helpFile), parent) {}
};

class Form4 : public AboutWindow {
public:
    Form4(Dialogs& dialogs, QString helpFile, QWidget* parent = nullptr)
        : AboutWindow(Language::English, dialogs, std::move(helpFile), parent) {}
};

}  // namespace ravo
