#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QTest>
#include <vector>

#include "form2_case.h"
#include "solver/hint.h"
#include "solver/position.h"
#include "table_play_fixture.h"
#include "texts/access_words.h"
#include "texts/move_text.h"
#include "ui/access/table_accessible.h"
#include "ui/assists/assists_controller.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// A search can run to its time limit, and a look back several times over,
// on a busy machine.
constexpr int kSearchWait = 30000;

}  // namespace

// The events a reader hears need a platform bridge, which the offscreen
// platform lacks: the real-window test over the accessibility bus hears them.
class TableAccessibleTest : public OpenForm2Case {
    Q_OBJECT

    TableView* view() { return h->window->table(); }
    TableAccessible* table()
    {
        return dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(view()));
    }
    QAccessibleInterface* child(const Hit& hit) { return table()->targetFor(hit); }
    QString name(const Hit& hit) { return child(hit)->text(QAccessible::Name); }

    void play(const Hit& from, const Hit& to)
    {
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(h->window->model(), from));
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(h->window->model(), to));
    }
    void press(const Hit& hit)
    {
        auto* action = child(hit)->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
    }

    // The suit-by-suit deal, played to every kind of target: hearts 2 to 6
    // and spades 2 to 6 onto their aces (their left free cells open), the 7
    // of hearts into the first of them and the 8 onto it.
    void playToEveryKind()
    {
        h->deal();
        for (int row : {1, 2})
            for (int c = 2; c <= 6; ++c) play(card(row, c), card(row, 1));
        play(card(1, 7), place(1));
        play(card(1, 8), card(1, 7));
        QCOMPARE(h->window->model().top(CardId{1, 8}), Twips(360));
    }

private slots:
    void namesOfEveryKindOfTargetInBothLanguages_data()
    {
        QTest::addColumn<Hit>("target");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("card") << card(1, 8) << "восьмёрка червей" << "8 of hearts";
        QTest::newRow("covered card") << card(1, 7) << "семёрка червей, под другими картами" << "7 of hearts, covered";
        QTest::newRow("built ace") << card(1, 1) << "туз червей, собрано до шестёрки" << "ace of hearts, built up to 6";
        QTest::newRow("bare ace") << card(3, 1) << "туз бубен" << "ace of diamonds";
        QTest::newRow("foundation's front") << card(2, 6) << "шестёрка пик" << "6 of spades";
        QTest::newRow("face card") << card(4, 12) << "дама треф" << "queen of clubs";
        QTest::newRow("free cell") << place(3) << "пустая свободная клетка слева от ряда 2"
                                   << "empty free cell left of row 2";
        QTest::newRow("centre cell") << place(9) << "центральная клетка" << "centre cell";
    }
    void namesOfEveryKindOfTargetInBothLanguages()
    {
        QFETCH(Hit, target);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        playToEveryKind();
        QVERIFY(table()->indexOfChild(child(target)) >= 0);
        QCOMPARE(name(target), russian);
        h->window->action("ig8")->trigger();
        QCOMPARE(name(target), english);
        QCOMPARE(table()->text(QAccessible::Name), QString("card table"));
        h->window->action("ig7")->trigger();
        QCOMPARE(name(target), russian);
    }

    // Only what a click reaches is a child, in the ring's order; a card
    // hidden under a stack's front is none.
    void childrenAreTheTargetsInTheRingsOrder()
    {
        playToEveryKind();
        TableAccessible* t = table();
        const FocusRows& rows = view()->focus().rows();
        int index = 0;
        for (const auto& row : rows)
            for (const FocusTarget& target : row) {
                QAccessibleInterface* c = t->child(index);
                QVERIFY(c);
                QCOMPARE(t->indexOfChild(c), index);
                QCOMPARE(static_cast<TargetAccessible*>(c)->hit(), target.hit);
                QCOMPARE(c->parent(), static_cast<QAccessibleInterface*>(t));
                ++index;
            }
        QCOMPARE(t->childCount(), index);
        QCOMPARE(t->indexOfChild(child(card(1, 5))), -1);  // under the 6 on the foundation
        QVERIFY(child(card(1, 5))->state().invisible);
        // Row 1 now reads: the free cell's stack (strip, front), the ace, J, 10, 9.
        QCOMPARE(static_cast<TargetAccessible*>(t->child(0))->hit(), card(1, 7));
        QCOMPARE(static_cast<TargetAccessible*>(t->child(1))->hit(), card(1, 8));
    }

    void rectanglesMatchThePicture()
    {
        playToEveryKind();
        const QPoint corner = view()->mapToGlobal(QPoint(0, 0));
        // The covered 7 shows a strip 16 pixels high above the 8.
        QCOMPARE(child(card(1, 7))->rect(), QRect(corner + QPoint(264, 8), QSize(50, 16)));
        QCOMPARE(child(card(1, 8))->rect(), QRect(corner + QPoint(264, 24), QSize(50, 75)));
        QCOMPARE(child(place(9))->rect(), QRect(corner + QPoint(328, 424), QSize(50, 75)));
        // And the reader's point lookup finds the same target there.
        QCOMPARE(table()->childAt(corner.x() + 280, corner.y() + 12), child(card(1, 7)));
        QCOMPARE(table()->childAt(corner.x() + 280, corner.y() + 60), child(card(1, 8)));
    }

    void statesFollowTheRingAndTheSelection()
    {
        h->deal();
        QVERIFY(child(card(1, 2))->state().focusable);
        QTest::keyClick(view(), Qt::Key_Right);  // shows the ring on the first target
        QVERIFY(child(card(1, 2))->state().focused);
        QTest::keyClick(view(), Qt::Key_Right);
        QVERIFY(!child(card(1, 2))->state().focused);
        QVERIFY(child(card(1, 3))->state().focused);
        QCOMPARE(table()->focusChild(), child(card(1, 3)));
        QTest::keyClick(view(), Qt::Key_Left);
        QTest::keyClick(view(), Qt::Key_Space);
        QVERIFY(child(card(1, 2))->state().selected);
        QVERIFY(!child(card(1, 3))->state().selected);
        QTest::keyClick(view(), Qt::Key_Escape);
        QVERIFY(!child(card(1, 2))->state().selected);
    }

    // The press runs after the reader's call returns, and plays as a click.
    void pressPlaysAsAClickAndTheOutcomeIsTold()
    {
        h->deal();
        press(card(1, 2));
        QCOMPARE(h->window->model().selState, kNothingSelected);  // not yet: queued
        QTRY_COMPARE(h->window->model().selState, kCardSelected);
        QCOMPARE(view()->announcement(), QString("выбрана карта: двойка червей"));
        QCOMPARE(table()->text(QAccessible::Description), view()->announcement());
        QCOMPARE(view()->focus().hit(), card(1, 2));
        h->window->action("ig8")->trigger();
        press(card(1, 1));
        QTRY_COMPARE(h->window->model().left(CardId{1, 2}), geo::kAceColumnLeft);
        QCOMPARE(view()->announcement(), QString("2 of hearts onto its ace"));
        // A refusal is told even while the Messages switch keeps boxes away.
        press(card(3, 1));
        QTRY_COMPARE(view()->announcement(), QString("This card cannot be selected."));
        QVERIFY(h->dialogs.boxes.empty());
        // The focus action moves the ring and plays nothing.
        child(card(2, 2))->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_COMPARE(view()->focus().hit(), card(2, 2));
        QCOMPARE(h->window->model().selState, kNothingSelected);
    }

    // The words of a click are made when a reader first asks for them, and
    // they tell the click as it was: in its language. A new deal is told too.
    void aClickIsToldAsItWasHoweverLateTheReaderAsks()
    {
        h->deal();
        QCOMPARE(view()->announcement(), QString("Новый расклад, 52 карты"));
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(h->window->model(), card(1, 2)));
        h->window->action("ig8")->trigger();
        QCOMPARE(table()->text(QAccessible::Description), QString("выбрана карта: двойка червей"));
        QCOMPARE(view()->announcement(), QString("выбрана карта: двойка червей"));
        h->deal(rotatedSlots());
        QCOMPARE(view()->announcement(), QString("New deal, 52 cards"));
    }

    // Undo, redo and the hint say what they did through the same description
    // as a click, and a key that has nothing to do says so.
    void undoRedoAndTheHintAreTold_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("Russian") << false
                                 << QStringList{"Отменять нечего", "Возвращать нечего",
                                                "Ход отменён: 2 червей в центральную клетку",
                                                "Ход возвращён: 2 червей в центральную клетку",
                                                "Возвращать нечего", "Подсказка: "};
        QTest::newRow("English") << true
                                 << QStringList{"Nothing to undo", "Nothing to redo",
                                                "Undone: 2 of hearts to the centre cell",
                                                "Redone: 2 of hearts to the centre cell", "Nothing to redo",
                                                "Hint: "};
    }
    void undoRedoAndTheHintAreTold()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, told);
        if (english) h->window->action("ig8")->trigger();
        h->deal();
        QStringList heard;
        auto keyed = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
            QTest::keyClick(view(), k, mods);
            heard << view()->announcement();
            QCOMPARE(table()->text(QAccessible::Description), view()->announcement());
        };
        keyed(Qt::Key_Z, Qt::ControlModifier);
        keyed(Qt::Key_Y, Qt::ControlModifier);
        play(card(1, 2), place(9));
        keyed(Qt::Key_Z, Qt::ControlModifier);
        keyed(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        keyed(Qt::Key_Y, Qt::ControlModifier);
        const Language language = english ? Language::English : Language::Russian;
        const solver::Hint hint = solver::findHint(h->window->model(), h->window->assists()->history());
        QCOMPARE(hint.kind, solver::HintKind::Move);
        told.last() += QString::fromStdString(
            moveWords(hint.move, solver::positionOf(h->window->model()), language));
        QTest::keyClick(view(), Qt::Key_H);
        QVERIFY(QTest::qWaitFor([&] { return !h->window->assists()->searching(); }, kSearchWait));
        heard << view()->announcement();
        QCOMPARE(table()->text(QAccessible::Description), view()->announcement());
        QCOMPARE(heard, told);
        QCOMPARE(h->window->table()->hintMarks().size(), size_t(2));
        QVERIFY(h->dialogs.boxes.empty());
    }

    // A jump back over several moves counts them; a redo that wins says so.
    void stepsOverSeveralMovesAndAWinningRedo()
    {
        h->deal();
        const TableModel dealt = h->window->model();
        for (int c = 2; c <= 4; ++c) play(card(1, c), card(1, 1));
        const TableModel later = h->window->model();
        QCOMPARE(stepWords(Step::Undo, dealt, later, 3, false, Language::Russian), std::string("Ход отменён: 3 хода"));
        QCOMPARE(stepWords(Step::Undo, dealt, later, 3, false, Language::English), std::string("Undone: 3 moves"));
        const TableModel& oneBack = h->window->assists()->history().table(2);
        QCOMPARE(stepWords(Step::Redo, oneBack, later, 1, true, Language::English),
                 std::string("Redone: 4 of hearts onto 3 of hearts. All four suits are built. You have won!"));
    }

    void aPressDoesNothingWhileABoxIsOpen()
    {
        h->deal();
        QDialog box(h->window.get());
        box.setModal(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        press(card(1, 2));
        QTest::qWait(50);
        QCOMPARE(h->window->model().selState, kNothingSelected);
        box.close();
        press(card(1, 2));
        QTRY_COMPARE(h->window->model().selState, kCardSelected);
    }

    // A target's description says where it lies, for a reader's "where am
    // I": its row and side, the card or place under it and the card on it.
    // Here after playToEveryKind (the 7 of hearts on the first free cell),
    // with the 8 of hearts put onto the 7 and the 9 onto the 8.
    void whereATargetLiesIsItsDescription_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("words");
        QTest::newRow("right of the aces") << false << 10 << "ряд 1, справа от тузов";
        QTest::newRow("a stack's base") << false << 7 << "ряд 1, слева от тузов, лежит на: свободная клетка, на ней: восьмёрка червей";
        QTest::newRow("a stack's front") << false << 9 << "ряд 1, слева от тузов, лежит на: восьмёрка червей";
        QTest::newRow("the bottom row") << false << 12 << "ряд 5, слева от тузов";
        QTest::newRow("an ace") << false << 1 << "ряд 1, столбец тузов";
        QTest::newRow("English, a stack's base") << true << 7 << "row 1, left of the aces, lies on a free cell, under 8 of hearts";
        QTest::newRow("English, a stack's front") << true << 9 << "row 1, left of the aces, lies on 8 of hearts";
        QTest::newRow("English, right of the aces") << true << 10 << "row 1, right of the aces";
    }
    void whereATargetLiesIsItsDescription()
    {
        QFETCH(bool, english);
        QFETCH(int, col);
        QFETCH(QString, words);
        playToEveryKind();
        play(card(1, 8), card(1, 7));
        play(card(1, 9), card(1, 8));
        QCOMPARE(h->window->model().top(CardId{1, 9}), geo::stackedTop(1));
        if (english) h->window->action("ig8")->trigger();
        QAccessibleInterface* target = child(card(1, col));
        QVERIFY(table()->indexOfChild(target) >= 0);
        QCOMPARE(target->text(QAccessible::Description), words);
        // The name stays short.
        QVERIFY(!target->text(QAccessible::Name).contains(words));
    }

    void aMovedCardLeavesTheChildrenAndAnOpenedCellJoinsThem()
    {
        h->deal();
        QCOMPARE(table()->indexOfChild(child(place(1))), -1);  // under the 6 of hearts
        for (int c = 2; c <= 6; ++c) play(card(1, c), card(1, 1));
        QVERIFY(table()->indexOfChild(child(place(1))) >= 0);
        QVERIFY(table()->indexOfChild(child(card(1, 5))) < 0);
        QCOMPARE(name(card(1, 1)), QString("туз червей, собрано до шестёрки"));
    }
};

QTEST_MAIN(TableAccessibleTest)
#include "table_accessible_test.moc"
