/*
 * Puts captions from the text catalogue on the buttons of Qt's message and input boxes, in the
 * language asked for. Both overloads of applyButtonTexts take their words from the same small
 * functions, so OK and Cancel read alike in either kind of box.
 */
#include "ui/toolkit/standard_buttons.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/toolkit/texts.h"

namespace ravo {

QString okText(Language language) { return uiText(TextId::ButtonOk, language); }

QString cancelText(Language language) { return uiText(TextId::ButtonCancel, language); }

QString yesText(Language language) { return uiText(TextId::ButtonYes, language); }

QString noText(Language language) { return uiText(TextId::ButtonNo, language); }

void applyButtonTexts(QMessageBox& box, Language language)
{
    const struct {
        QMessageBox::StandardButton button;
        QString text;
    } names[] = {
        {QMessageBox::Ok, okText(language)},
        {QMessageBox::Cancel, cancelText(language)},
        {QMessageBox::Yes, yesText(language)},
        {QMessageBox::No, noText(language)},
    };
    // button() gives null for a button the box was not given, which skips that name.
    for (const auto& name : names)
        if (QAbstractButton* button = box.button(name.button))
            button->setText(name.text);
}

void applyButtonTexts(QInputDialog& dialog, Language language)
{
    dialog.setOkButtonText(okText(language));
    dialog.setCancelButtonText(cancelText(language));
}

}  // namespace ravo
