#include <QApplication>
#include <memory>

#include "table/clock_random.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/qt_dialogs.h"
#include "ui/window_icon.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("ravo");
    app.setWindowIcon(ravo::programIcon());

    ravo::QtDialogs dialogs;
    ravo::ClockRandom random;
    std::unique_ptr<ravo::Form2> mainWindow;

    ravo::Form1 splash(dialogs, [&] {
        mainWindow = std::make_unique<ravo::Form2>(dialogs, random);
        mainWindow->showCentred();
    });
    splash.show();
    return app.exec();
}
