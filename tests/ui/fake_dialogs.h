#pragma once

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "ui/toolkit/dialogs.h"

namespace ravo::testing {

// Records every box and window instead of showing it, and answers from a
// script: tests see what a player would have been shown.
class FakeDialogs : public Dialogs {
public:
    struct Box {
        QString text;
        QString title;
        BoxStyle style;
        Language language;
    };
    struct Help {
        QString file;
        int context;
    };

    BoxAnswer message(QWidget*, const QString& text, const QString& title, BoxStyle style,
                      Language language) override
    {
        boxes.push_back({text, title, style, language});
        if (style != BoxStyle::YesNoQuestion) return BoxAnswer::Ok;
        if (answers.empty()) return BoxAnswer::No;
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QString input(QWidget*, const QString& prompt, const QString& title, Language language) override
    {
        inputs.push_back({prompt, title, BoxStyle::Plain, language});
        if (typed.empty()) return {};
        const QString text = typed.front();
        typed.pop_front();
        return text;
    }

    // The window is shown without blocking and handed to the script (which
    // may click its buttons); one left open is closed as by its close box.
    int exec(QDialog& dialog) override
    {
        windows.push_back(dialog.objectName());
        titles.push_back(dialog.windowTitle());
        dialog.show();
        if (!windowScripts.empty()) {
            auto script = std::move(windowScripts.front());
            windowScripts.pop_front();
            script(dialog);
        }
        if (dialog.isVisible()) dialog.close();
        return dialog.result();
    }

    void showHelp(QWidget*, const QString& file, int context) override { helps.push_back({file, context}); }

    std::vector<Box> boxes;
    std::vector<Box> inputs;
    std::vector<QString> windows;
    std::vector<QString> titles;
    std::vector<Help> helps;

    std::deque<BoxAnswer> answers;  // for Yes/No questions; No when none is left
    std::deque<QString> typed;      // for input boxes; empty (cancel) when none is left
    std::deque<std::function<void(QDialog&)>> windowScripts;
};

}  // namespace ravo::testing
