#pragma once

#include "ui/windows/about_window.h"

namespace ravo {

// The Russian about window; also the victory window in either language.
class Form3 : public AboutWindow {
    Q_OBJECT
public:
    Form3(Dialogs& dialogs, QString helpFile, QWidget* parent = nullptr);
};

}  // namespace ravo
