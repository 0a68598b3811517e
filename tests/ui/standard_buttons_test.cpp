/*
 * Checks that applyButtonTexts labels the buttons of message and input boxes in the language it is
 * given. Each test slot runs once per row of its _data twin, which pairs a language with the
 * expected labels.
 */
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/toolkit/standard_buttons.h"

// Lets QVariant carry the enum, which addColumn and QFETCH need; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(ravo::Language)

namespace ravo {

class StandardButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void messageBox_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        // The escapes are Cyrillic letters that look like Latin "OK", so a Latin label would fail
        // this row.
        QTest::newRow("Russian") << Language::Russian << QStringLiteral("\u041E\u041A") << "Да" << "Нет";
        QTest::newRow("English") << Language::English << "OK" << "Yes" << "No";
    }
    void messageBox()
    {
        QFETCH(Language, language);
        QFETCH(QString, ok);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QMessageBox info;
        // button() returns null for a standard button not yet added, so this comes before the
        // check.
        info.setStandardButtons(QMessageBox::Ok);
        applyButtonTexts(info, language);
        QCOMPARE(info.button(QMessageBox::Ok)->text(), ok);

        QMessageBox question;
        question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        applyButtonTexts(question, language);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(question.button(QMessageBox::No)->text(), no);
        QCOMPARE(question.buttons().size(), 2);  // nothing added on the way
    }

    void inputBox_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Russian") << Language::Russian << QStringLiteral("\u041E\u041A") << "Отмена";
        QTest::newRow("English") << Language::English << "OK" << "Cancel";
    }
    void inputBox()
    {
        QFETCH(Language, language);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QInputDialog box;
        applyButtonTexts(box, language);
        box.show();
        QStringList shown;
        // Takes in every push button, so an extra one fails the comparison too.
        for (QPushButton* button : box.findChildren<QPushButton*>()) shown << button->text();
        // Sorting both lists keeps button order out of the test: English compares as Cancel, OK.
        shown.sort();
        QStringList expected{ok, cancel};
        expected.sort();
        QCOMPARE(shown, expected);
    }
};

}  // namespace ravo

QTEST_MAIN(ravo::StandardButtonsTest)
#include "standard_buttons_test.moc"
