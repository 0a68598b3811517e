#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/data_dir.h"
#include "app/start_options.h"
#include "table/deal_random.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "ui/windows/window_icon.h"

namespace {

constexpr int kExitBadOption = 2;

}  // namespace

int main(int argc, char* argv[])
{
    // Answered before the QApplication exists: it would abort without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ravo::Language language = ravo::terminalLanguage(
        {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
    const ravo::StartOptions options = ravo::parseStartOptions(arguments, ravo::standardDataDir(), language);
    switch (options.action) {
    case ravo::StartOptions::Action::Help:
    case ravo::StartOptions::Action::Version:
        std::fputs(options.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ravo::StartOptions::Action::Refuse:
        std::fputs(options.text.toLocal8Bit().constData(), stderr);
        return kExitBadOption;
    case ravo::StartOptions::Action::Play:
        break;
    }

    // A data directory that cannot be had is handed to the main window all
    // the same: its files fail to open there, and the player is told once,
    // as for a current directory that cannot be written.
    std::filesystem::path filesDirectory;
    if (options.dataDir) {
        const std::filesystem::path dataDir = QFile::encodeName(*options.dataDir).toStdString();
        if (!ravo::enterDataDir(dataDir)) filesDirectory = dataDir;
    }

    QApplication app(argc, argv);
    app.setApplicationName("ravo");
    app.setDesktopFileName(RAVO_APP_ID);
    app.setWindowIcon(ravo::programIcon());

    ravo::QtDialogs dialogs;
    ravo::DealRandom random = ravo::DealRandom::fromClock();
    std::unique_ptr<ravo::Form2> mainWindow;

    ravo::Form1 splash(dialogs, [&] {
        mainWindow = std::make_unique<ravo::Form2>(dialogs, random, filesDirectory);
        mainWindow->showCentred();
    });
    splash.show();
    return app.exec();
}
