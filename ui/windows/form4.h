#pragma once

#include "ui/windows/about_window.h"

namespace ravo {

// The English about window.
class Form4 : public AboutWindow {
    Q_OBJECT
public:
    Form4(Dialogs& dialogs, QString helpFile, QWidget* parent = nullptr);
};

}  // namespace ravo
