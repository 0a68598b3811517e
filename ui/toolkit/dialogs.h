#pragma once

#include <QString>

#include "table/language.h"

class QDialog;
class QWidget;

namespace ravo {

// The three kinds of message box the game shows.
enum class BoxStyle {
    Plain,          // OK, no icon
    Information,    // OK, information icon
    YesNoQuestion,  // Yes and No, question icon
};

enum class BoxAnswer { Ok, Yes, No };

// Everything modal goes through here, so that a test can answer a box or
// drive a dialog without a real event loop waiting for a person.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The standard buttons speak the language given.
    virtual BoxAnswer message(QWidget* owner, const QString& text, const QString& title, BoxStyle style,
                              Language language) = 0;
    // The typed text; empty when cancelled or closed.
    virtual QString input(QWidget* owner, const QString& prompt, const QString& title, Language language) = 0;
    // Shows a window of ours modally and returns when it has closed.
    virtual int exec(QDialog& dialog) = 0;
    // Opens a help file at a topic.
    virtual void showHelp(QWidget* owner, const QString& helpFile, int context) = 0;
};

}  // namespace ravo
