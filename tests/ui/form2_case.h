#pragma once

#include <QObject>
#include <memory>

#include "form2_fixture.h"

namespace ravo::testing {

// A Qt Test class over one main window: a fresh harness before each test
// function, and after it the window quit as a player quits. A class that
// needs more around each test declares its own init() or cleanup() and
// calls these.
class Form2Case : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Form2Harness> h;

protected slots:
    void init();
    void cleanup();
};

// The same, for tests that all start on the open window.
class OpenForm2Case : public Form2Case {
    Q_OBJECT
protected slots:
    void init();
};

}  // namespace ravo::testing
