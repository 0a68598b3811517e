#pragma once

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "fake_dialogs.h"
#include "scripted_random.h"
#include "suit_by_suit.h"
#include "table/deal.h"
#include "table/places.h"
#include "table/slots.h"
#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"
#include "ui/windows/form2.h"

namespace ravo::testing {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same deal with the first two slots swapped: a deal different from the
// suit-by-suit one, so that laying one out over the other shows.
inline std::vector<int> otherSlots()
{
    std::vector<int> order = suitBySuitSlots();
    std::swap(order[0], order[1]);
    return order;
}

// Card k of the deal order on slot k + 1, the last on slot 1: a deal unlike
// the suit-by-suit one, for a new table laid over it.
inline std::vector<int> rotatedSlots()
{
    std::vector<int> order;
    for (int k = 1; k <= 48; ++k) order.push_back(k % 48 + 1);
    return order;
}

inline void press(QDialog& dialog, const char* button)
{
    auto* b = dialog.findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

inline bool tableShowsDeal(const TableModel& m, const std::vector<int>& order)
{
    bool all = true;
    forEachDealtCard([&](CardId c) {
        const int slot = order[static_cast<std::size_t>(dealIndex(c) - 1)];
        all = all && m.left(c) == zleft1(slot) && m.top(c) == ztop1(slot);
    });
    return all;
}

// A main window in a fresh directory, with fake dialogs and a scripted deal.
struct Form2Harness {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    // The record of play in a folder of its own: never the user's, and
    // untouched by what a test does to the data folder.
    std::unique_ptr<QTemporaryDir> recordDir = std::make_unique<QTemporaryDir>();
    QString recordFile = recordDir->filePath("games.sqlite");
    FakeDialogs dialogs;
    ScriptedRandom random;
    std::unique_ptr<Form2> window;

    QString file(const char* name) const { return dir->filePath(name); }

    void open(const QString& directory = {})
    {
        window = std::make_unique<Form2>(dialogs, random,
                                         (directory.isEmpty() ? dir->path() : directory).toStdString(),
                                         recordFile.toStdString());
        window->showCentred();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Ends the window as a player does, answering Yes.
    void quit()
    {
        if (!window) return;
        dialogs.answers = {BoxAnswer::Yes};
        window->close();
        window.reset();
    }

    void deal(const std::vector<int>& order = suitBySuitSlots())
    {
        random.restart(order);
        window->action("ig1")->trigger();
    }

    void click(int leftTwips, int topTwips)
    {
        QTest::mouseClick(window->table(), Qt::LeftButton, {}, pixelOf(leftTwips, topTwips));
    }
    void clickCard(CardId card) { click(window->model().left(card), window->model().top(card)); }
    void clickPlace(int number) { click(placeNumber(number).left, placeNumber(number).top); }
    void clickOn(const Hit& hit)
    {
        if (hit.kind == Hit::Kind::Card) clickCard(hit.card);
        if (hit.kind == Hit::Kind::Place) clickPlace(hit.place);
    }

    QString lastBox() const { return dialogs.boxes.empty() ? QString() : dialogs.boxes.back().text; }
};

}  // namespace ravo::testing
