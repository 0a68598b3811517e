#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include "table/language.h"

namespace ravo {

class Dialogs;

// A rectangle as the window was designed, in twips.
struct TwipsRect {
    int left, top, width, height;
    QRect toPixels() const;
};

// Where everything lies; the frame's children are placed in the frame.
struct AboutLayout {
    int clientWidth, clientHeight;
    TwipsRect label2, frame1, image1, image2, label7, label4, label3, label5, label6, command1;
};

// What Form3 and Form4 share: the same controls in a language of their own.
// OK and the close box close it; F1 opens the help file it was given.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const AboutLayout& layout, Language language, Dialogs& dialogs, QString helpFile,
                QWidget* parent);

    QString helpFile() const { return helpFile_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dialogs& dialogs_;
    QString helpFile_;
};

}  // namespace ravo
