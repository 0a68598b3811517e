#include "form2_case.h"

namespace ravo::testing {

void Form2Case::init()
{
    h = std::make_unique<Form2Harness>();
    if (start_ == Start::Open) h->open();
}

void Form2Case::cleanup()
{
    h->quit();
    h.reset();
}

}  // namespace ravo::testing
