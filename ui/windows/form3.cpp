#include "ui/windows/form3.h"

namespace ravo {

namespace {

const AboutLayout kLayout{
    4920, 3390,
    /*label2*/ {990, 0, 3105, 555},
    /*frame1*/ {120, 960, 4695, 1095},
    /*image1*/ {120, 240, 480, 480},
    /*image2*/ {4080, 240, 480, 480},
    /*label7*/ {720, 210, 3210, 285},
    /*label4*/ {1320, 480, 1995, 285},
    /*label3*/ {1200, 720, 2205, 285},
    /*label5*/ {300, 2280, 4365, 240},
    /*label6*/ {120, 2520, 4740, 240},
    /*command1*/ {1320, 2880, 2175, 375},
};

}  // namespace

Form3::Form3(Dialogs& dialogs, QString helpFile, QWidget* parent)
    : AboutWindow(kLayout, Language::Russian, dialogs, std::move(helpFile), parent)
{
    setObjectName(QStringLiteral("Form3"));
}

}  // namespace ravo
