/*
 * Builds a dialog of fixed size, with labels, two pictures and an OK button, from rectangles
 * written in twips. The constructor takes one language's rectangles from layoutFor, turns them
 * into pixels and places the controls by hand, with no Qt layout. After that OK accepts the
 * dialog, while keyPressEvent sends a plain F1 to the Dialogs object and leaves other keys to
 * QDialog.
 */
#include "ui/windows/about_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "table/geometry.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/svg_picture.h"
#include "ui/toolkit/texts.h"
#include "ui/toolkit/twips.h"
#include "ui/windows/help_files.h"
#include "ui/windows/window_icon.h"

namespace ravo {

QRect TwipsRect::toPixels() const
{
    // The ravo:: is needed, for inside this method the plain name means the method itself. The
    // division drops fractions, so layout values are best kept multiples of 15: 990 twips give 66
    // pixels, but 1000 give 66 as well.
    return QRect(ravo::toPixels(left), ravo::toPixels(top), ravo::toPixels(width), ravo::toPixels(height));
}

namespace {

// Where everything lies; the frame's children are placed in the frame.
struct AboutLayout {
    int clientWidth, clientHeight;
    // image1, image2, label7, label4 and label3 are measured from the corner of frame1, the others
    // from the window's.
    TwipsRect label2, frame1, image1, image2, label7, label4, label3, label5, label6, command1;
};

// The frame's contents lie alike in both languages. The English window has a
// narrower title box and narrower lines under the frame, and everything from
// the frame down stands 120 twips higher.
AboutLayout layoutFor(Language language)
{
    const bool russian = language == Language::Russian;
    // Taken off the tops of the frame and of what lies below it, but not of the frame's children,
    // which move with it. The frame's top is 960 twips (64 pixels) in Russian and 840 (56 pixels)
    // in English.
    const int up = russian ? 0 : 120;
    return AboutLayout{
        russian ? 4920 : 4950,
        russian ? 3390 : 3240,
        /*label2*/ russian ? TwipsRect{990, 0, 3105, 555} : TwipsRect{1320, 0, 2100, 555},
        /*frame1*/ {120, 960 - up, 4695, 1095},
        /*image1*/ {120, 240, 480, 480},
        /*image2*/ {4080, 240, 480, 480},
        /*label7*/ {720, 210, 3210, 285},
        /*label4*/ {1320, 480, 1995, 285},
        /*label3*/ {1200, 720, 2205, 285},
        /*label5*/ {300, 2280 - up, russian ? 4365 : 4260, 240},
        /*label6*/ {120, 2520 - up, russian ? 4740 : 4680, 240},
        /*command1*/ {1320, 2880 - up, 2175, 375},
    };
}

QFont boldFont(const char* family, double points)
{
    QFont font(QString::fromLatin1(family));
    // The F variant takes fractions of a point, which the size 9.75 needs.
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const TwipsRect& place, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place.toPixels());
    return label;
}

// In the fonts found here the title's text can be wider than the box the
// layout gives it; widening the box about its centre keeps the whole name
// readable where the layout centres it.
void widenToText(QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    QRect box = label->geometry();
    if (needed <= box.width())
        return;
    // Twice the centre, so that an odd width loses nothing before the one division. The Russian
    // title box has left 66 and width 207, giving 339; a text needing 241 pixels then starts at 49
    // and ends 17 pixels further out on both sides.
    const int centre2 = 2 * box.left() + box.width();
    // setLeft keeps the right edge and so changes the width; the width has to be set after it.
    box.setLeft((centre2 - needed) / 2);
    box.setWidth(needed);
    label->setGeometry(box);
}

}  // namespace

// Only a reference to dialogs is kept, so it must outlive the window. CustomizeWindowHint turns
// off the default title bar hints, leaving those named here.
AboutWindow::AboutWindow(Language language, Dialogs& dialogs, QString helpFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      helpFile_(std::move(helpFile))
{
    setObjectName(language == Language::Russian ? QStringLiteral("Form3") : QStringLiteral("Form4"));
    const AboutLayout layout = layoutFor(language);
    auto text = [language](TextId id) { return uiText(id, language); };
    setWindowTitle(uiText(TextId::WindowOfProgram, language,
                          {textOf(TextId::ProgramTitle, language), textOf(TextId::AboutName, language)}));
    setWindowIcon(programIcon());
    setFixedSize(TwipsRect{0, 0, layout.clientWidth, layout.clientHeight}.toPixels().size());

    const QFont lineFont = boldFont("Times New Roman", 12);
    const QFont smallFont = boldFont("Arial", 9.75);

    QLabel* label2 = addLabel(this, "Label2", text(TextId::ProgramTitle), layout.label2, boldFont("Arial", 24));
    QPalette darkBlue = label2->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label2->setPalette(darkBlue);
    // Measures with the label's font and starts from its geometry, both of which addLabel has set
    // by now.
    widenToText(label2);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1->setGeometry(layout.frame1.toPixels());

    auto* image1 = new SvgPicture(QStringLiteral(":/about_picture.svg"), frame1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(layout.image1.toPixels());
    auto* image2 = new SvgPicture(QStringLiteral(":/icon.svg"), frame1);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(layout.image2.toPixels());

    addLabel(frame1, "Label7", text(TextId::AboutKind), layout.label7, lineFont);
    addLabel(frame1, "Label4", text(TextId::AboutVersion), layout.label4, lineFont);
    addLabel(frame1, "Label3", text(TextId::AboutLanguages), layout.label3, lineFont);
    addLabel(this, "Label5", text(TextId::AboutMadeWith), layout.label5, smallFont);
    addLabel(this, "Label6", text(TextId::AboutRunsOn), layout.label6, smallFont);

    auto* command1 = new QPushButton(text(TextId::AboutOk), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFont(boldFont("MS Sans Serif", 9.75));
    command1->setGeometry(layout.command1.toPixels());
    command1->setDefault(true);
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        dialogs_.showHelp(this, helpFile_, kHelpContext);
        return;
    }
    // QDialog handles Enter, which presses the default button, and Esc, which rejects the dialog.
    QDialog::keyPressEvent(event);
}

}  // namespace ravo
