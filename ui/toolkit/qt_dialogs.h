#pragma once

#include <QPointer>

#include "ui/toolkit/dialogs.h"

namespace ravo {

class HelpViewer;

// How wide a box must be for the window manager to show its whole title:
// the title in a bold face of the program's font, beside the title bar's
// icon and buttons.
int widthForTitle(const QString& title);

// The real message boxes, input box, modal windows and help viewer.
class QtDialogs : public Dialogs {
public:
    ~QtDialogs() override;
    BoxAnswer message(QWidget* owner, const QString& text, const QString& title, BoxStyle style,
                      Language language) override;
    QString input(QWidget* owner, const QString& prompt, const QString& title, Language language) override;
    int exec(QDialog& dialog) override;
    void showHelp(QWidget* owner, const QString& helpFile, int context) override;

private:
    QPointer<HelpViewer> help_;
};

}  // namespace ravo
