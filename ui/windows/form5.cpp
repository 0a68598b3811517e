/*
 * Lets the player step through saved layouts and hand one back, showing one name at a time. A
 * LoadBrowser holds the position and does the file work; the dialog turns clicks into calls on it
 * and its notices into message boxes. Both constructors differ only in how the browser reaches its
 * files and share build(), which opens it. Closing by button or close box passes through done() to
 * finish(), which collects the result once.
 */
#include "ui/windows/form5.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/access/window_accessible.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/texts.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_files.h"
#include "ui/windows/window_icon.h"

namespace ravo {

namespace {

constexpr TwipsRect kClient{0, 0, 6270, 2145};
constexpr TwipsRect kText1{240, 120, 5775, 375};
constexpr TwipsRect kCommand1{240, 720, 1815, 495};
// The right-hand buttons end level with the text field: 4200 + 1815 and 240 + 5775 both give 6015.
constexpr TwipsRect kCommand4{4200, 720, 1815, 495};
constexpr TwipsRect kCommand2{240, 1440, 1815, 495};
constexpr TwipsRect kCommand5{4200, 1440, 1815, 495};

QFont controlFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// The parent owns the button, which stays without a caption until build() knows the language.
QPushButton* addButton(QWidget* parent, const char* name, const TwipsRect& place)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(controlFont());
    button->setGeometry(place.toPixels());
    return button;
}

}  // namespace

Form5::Form5(Dialogs& dialogs, std::filesystem::path directory, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      browser_(std::move(directory))
{
    build();
}

Form5::Form5(Dialogs& dialogs, FileGate& gate, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      browser_(gate)
{
    build();
}

void Form5::build()
{
    installWindowAccessibility();
    setObjectName(QStringLiteral("Form5"));
    setWindowIcon(programIcon());
    setFixedSize(kClient.toPixels().size());

    // Only ever written: typing into it would suggest a search it never does.
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(controlFont());
    text1_->setGeometry(kText1.toPixels());
    text1_->setReadOnly(true);

    command1_ = addButton(this, "Command1", kCommand1);
    command4_ = addButton(this, "Command4", kCommand4);
    command2_ = addButton(this, "Command2", kCommand2);
    command5_ = addButton(this, "Command5", kCommand5);
    // Tab goes down the left column, then the right; creation order would go row by row.
    setTabOrder(text1_, command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command4_);
    setTabOrder(command4_, command5_);
    // The first key acts: Next shows the first name.
    command1_->setFocus();

    connect(command1_, &QPushButton::clicked, this, &Form5::next);
    connect(command2_, &QPushButton::clicked, this, &Form5::previous);
    connect(command4_, &QPushButton::clicked, this, &Form5::load);
    connect(command5_, &QPushButton::clicked, this, &Form5::quit);

    // Opened before language() is asked, because the captions below depend on what the browser has
    // read.
    browser_.open();
    const Language shown = language();
    setWindowTitle(uiText(TextId::WindowOfProgram, shown,
                          {textOf(TextId::ProgramTitle, shown), textOf(TextId::LoadName, shown)}));
    command1_->setText(uiText(TextId::LoadNext, shown));
    command2_->setText(uiText(TextId::LoadPrevious, shown));
    command4_->setText(uiText(TextId::LoadLoad, shown));
    command5_->setText(uiText(TextId::LoadQuit, shown));
}

// Covers a dialog destroyed without done() having run; after a normal close this does nothing.
Form5::~Form5() { finish(); }

void Form5::next()
{
    const BrowseNotice notice = browser_.next();
    tell(notice);
    showName();
}

void Form5::previous()
{
    const BrowseNotice notice = browser_.previous();
    tell(notice);
    showName();
}

void Form5::load()
{
    // Only a load without a notice closes the dialog; otherwise the player is told why and can go
    // on paging.
    const BrowseNotice notice = browser_.load();
    if (notice == BrowseNotice::None)
        accept();
    else
        tell(notice);
}

void Form5::quit()
{
    // The browser must hear of the quit first, since reject() runs done(), and finish() then
    // closes the browser.
    browser_.quit();
    reject();
}

void Form5::tell(BrowseNotice notice)
{
    TextId text = TextId::LoadNothingOnShow;
    switch (notice) {
    case BrowseNotice::None: return;
    case BrowseNotice::EndOfList: text = TextId::LoadEndOfList; break;
    case BrowseNotice::StartOfList: text = TextId::LoadStartOfList; break;
    case BrowseNotice::NothingOnShow: text = TextId::LoadNothingOnShow; break;
    }
    dialogs_.message(this, uiText(text, language()), uiText(TextId::ProgramTitle, language()), BoxStyle::Plain,
                     language());
}

void Form5::showName()
{
    const QString name = QString::fromStdString(browser_.fields().shownName);
    text1_->setText(name);
    // The focus stays on the button: a reader would not hear the field.
    announce(this, name);
}

// Runs from done() and again from the destructor, so the flag keeps the second call from closing
// the browser twice and overwriting the result. The name is copied before close().
void Form5::finish()
{
    if (finished_) return;
    finished_ = true;
    handedBackName_ = browser_.fields().shownName;
    handedBack_ = browser_.close();
}

// The result is gathered before the base class hides the dialog and emits its signals, so that
// whoever reacts to them can already read handedBack().
void Form5::done(int result)
{
    finish();
    QDialog::done(result);
}

void Form5::keyPressEvent(QKeyEvent* event)
{
    // Only the bare key opens help; F1 with a modifier goes on to QDialog.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1) {
        event->accept();
        dialogs_.showHelp(this, helpFileFor(language()), kHelpContext);
        return;
    }
    // The dialog has no Cancel: Escape would otherwise close it and hand
    // back the layout on show, as the close box does.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ravo
