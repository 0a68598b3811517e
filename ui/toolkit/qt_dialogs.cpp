#include "ui/toolkit/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/toolkit/help_viewer.h"
#include "ui/toolkit/standard_buttons.h"

namespace ravo {

namespace {

// The icon on the left of a title bar and three buttons on its right, with
// their margins: openbox's default theme needs about 110 pixels, some
// themes more.
constexpr int kTitleBarRoom = 130;

// A message box sizes itself to its text alone, and a short one ("ERROR")
// left the title bar no room even for the program's name.
void widenForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int room = widthForTitle(title) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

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
    applyButtonTexts(box, language);
    widenForTitle(box, title);
    const int pressed = box.exec();
    if (style != BoxStyle::YesNoQuestion) return BoxAnswer::Ok;
    return pressed == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

QString QtDialogs::input(QWidget* owner, const QString& prompt, const QString& title, Language language)
{
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    applyButtonTexts(box, language);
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
