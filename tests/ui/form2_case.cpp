/*
 * Builds a new harness before each test and quits its window before freeing it.
 */
#include "form2_case.h"

namespace ravo::testing {

void Form2Case::init() { h = std::make_unique<Form2Harness>(); }

void Form2Case::cleanup()
{
    h->quit();
    h.reset();
}

void OpenForm2Case::init()
{
    Form2Case::init();
    h->open();
}

}  // namespace ravo::testing
