#include "ui/windows/form4.h"

namespace ravo {

namespace {

const AboutLayout kLayout{
    4950, 3240,
    /*label2*/ {1320, 0, 2100, 555},
    /*frame1*/ {120, 840, 4695, 1095},
    /*image1*/ {120, 240, 480, 480},
    /*image2*/ {4080, 240, 480, 480},
    /*label7*/ {720, 210, 3210, 285},
    /*label4*/ {1320, 480, 1995, 285},
    /*label3*/ {1200, 720, 2205, 285},
    /*label5*/ {300, 2160, 4260, 240},
    /*label6*/ {120, 2400, 4680, 240},
    /*command1*/ {1320, 2760, 2175, 375},
};

}  // namespace

Form4::Form4(Dialogs& dialogs, QString helpFile, QWidget* parent)
    : AboutWindow(kLayout, Language::English, dialogs, std::move(helpFile), parent)
{
    setObjectName(QStringLiteral("Form4"));
}

}  // namespace ravo
