#pragma once

#include <QObject>
#include <memory>

#include "form2_fixture.h"

namespace ravo::testing {

// A Qt Test class over one main window: a fresh harness before each test
// function, and after it the window quit as a player quits. A class whose
// tests all start on the open window says so; one that needs more around
// each test declares its own init() or cleanup() and calls these.
class Form2Case : public QObject {
    Q_OBJECT
public:
    enum class Start { Closed, Open };
    explicit Form2Case(Start start = Start::Closed) : start_(start) {}

protected:
    std::unique_ptr<Form2Harness> h;

protected slots:
    void init();
    void cleanup();

private:
    Start start_;
};

}  // namespace ravo::testing
