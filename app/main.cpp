#include <QApplication>
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/data_dir.h"
#include "app/start_options.h"
#include "record/game_record.h"
#include "table/deal_random.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "ui/windows/window_icon.h"
#include "ui/toolkit/data_dir_text.h"

namespace {

constexpr int kExitBadOption = 2;

}  // namespace

int main(int argc, char* argv[])
{
    // Answered before the QApplication exists: it would abort without a display.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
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
    // the same: its files fail to open there, and the player is told once
    // which folder and why, here and in the window.
    std::filesystem::path filesDirectory;
    ravo::DataDirResult dataDirEntered;
    std::optional<std::filesystem::path> dataDirAsked;
    if (options.dataDir) {
        std::error_code noAbsolute;
        dataDirAsked = std::filesystem::absolute(options.dataDir->toStdString(), noAbsolute);
    }
    // Named before the data directory becomes the current one, which a
    // relative name would then be taken from.
    std::optional<std::filesystem::path> recordFile =
        ravo::record::recordFile(dataDirAsked, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (options.dataDir) {
        const std::filesystem::path dataDir = options.dataDir->toStdString();
        dataDirEntered = ravo::enterDataDir(dataDir);
        if (!dataDirEntered) {
            filesDirectory = dataDir;
            // Its problem is said once, for every file that would be there.
            recordFile.reset();
            std::fputs(ravo::dataDirProblemLine(dataDir, dataDirEntered, language).c_str(), stderr);
        }
    }

    QApplication app(argc, argv);
    app.setApplicationName("ravo");
    app.setDesktopFileName(RAVO_APP_ID);
    app.setWindowIcon(ravo::programIcon());

    ravo::QtDialogs dialogs;
    ravo::DealRandom random = ravo::DealRandom::fromClock();
    std::unique_ptr<ravo::Form2> mainWindow;

    ravo::Form1 splash(dialogs, [&] {
        mainWindow = std::make_unique<ravo::Form2>(dialogs, random, filesDirectory, recordFile);
        if (!dataDirEntered) mainWindow->dataDirUnusable(filesDirectory, dataDirEntered);
        mainWindow->showCentred();
        if (options.deal) mainWindow->playDeal(*options.deal);
    });
    splash.show();
    return app.exec();
}
