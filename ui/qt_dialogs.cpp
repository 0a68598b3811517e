/*
 * Runs the modal boxes and shows help. Each message or input box lives on the stack for one call:
 * it is filled in, given button captions in the caller's language, run, and its result turned into
 * a plain answer. The help viewer is instead kept in `help_` between calls and deleted with this
 * object.
 */
#include "ui/qt_dialogs.h"

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/help_viewer.h"
#include "ui/standard_buttons.h"

namespace ravo {

QtDialogs::~QtDialogs() { delete help_.data(); }

BoxAnswer QtDialogs::message(QWidget* owner, const QString& text, const QString& title, BoxStyle style,
                             Language language)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style) {
    case BoxStyle::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxStyle::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxStyle::YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    // The captions come after the buttons are set, because only buttons already in the box are
    // renamed.
    applyButtonTexts(box, language);
    const int pressed = box.exec();
    if (style != BoxStyle::YesNoQuestion) return BoxAnswer::Ok;
    // Anything but Yes counts as No.
    return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

QString QtDialogs::input(QWidget* owner, const QString& prompt, const QString& title, Language language)
{
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    applyButtonTexts(box, language);
    // Cancelling and accepting an empty field both give an empty string.
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

int QtDialogs::exec(QDialog& dialog) { return dialog.exec(); }

void QtDialogs::showHelp(QWidget*, const QString& helpFile, int context)
{
    if (!help_) help_ = new HelpViewer();
    help_->open(helpFile, context);
}

}  // namespace ravo
