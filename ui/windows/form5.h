#pragma once

#include <QDialog>
#include <filesystem>

#include "storage/file_gate.h"
#include "storage/load_browser.h"
#include "table/language.h"

class QLineEdit;
class QPushButton;

namespace ravo {

class Dialogs;

// The load dialog: pages through the saved layouts by name and hands the
// chosen deal back through load.txt, however it is closed. It reads the
// language and save.txt, and empties load.txt, as it is made.
class Form5 : public QDialog {
    Q_OBJECT
public:
    Form5(Dialogs& dialogs, std::filesystem::path directory, QWidget* owner = nullptr);
    // Through the main window's gate, so that a refused file stays refused.
    Form5(Dialogs& dialogs, FileGate& gate, QWidget* owner = nullptr);
    ~Form5() override;

    Language language() const { return browser_.language(); }
    const LoadBrowser& browser() const { return browser_; }
    // Once closed: the deal handed back, also when load.txt did not take it.
    const std::string& handedBack() const { return handedBack_; }
    // The name on show when it closed.
    const std::string& handedBackName() const { return handedBackName_; }
    FileFault handOverFault() const { return browser_.handOverFault(); }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void next();
    void previous();
    void load();
    void quit();
    void tell(BrowseNotice notice);
    void showName();
    void finish();

    Dialogs& dialogs_;
    LoadBrowser browser_;
    bool finished_ = false;
    std::string handedBack_;
    std::string handedBackName_;

    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
};

}  // namespace ravo
