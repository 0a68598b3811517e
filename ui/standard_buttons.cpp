/*
 * Captions the standard buttons of message and input boxes in the language passed in, so they do
 * not depend on Qt's own translations. Both overloads of applyButtonTexts() draw on the same four
 * text functions, in which any value but English gives Russian.
 */
#include "ui/standard_buttons.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

namespace ravo {

// The Russian "ОК" is written in Cyrillic letters.
QString okText(Language language)
{
    return language == Language::English ? QStringLiteral("OK") : QStringLiteral("\u041E\u041A");
}

QString cancelText(Language language)
{
    return language == Language::English ? QStringLiteral("Cancel") : QStringLiteral("Отмена");
}

QString yesText(Language language)
{
    return language == Language::English ? QStringLiteral("Yes") : QStringLiteral("Да");
}

QString noText(Language language)
{
    return language == Language::English ? QStringLiteral("No") : QStringLiteral("Нет");
}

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
