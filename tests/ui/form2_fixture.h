#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "fake_dialogs.h"
#include "table/deal.h"
#include "table/places.h"
#include "ui/form2.h"
#include "ui/table_view.h"

namespace ravo::testing {

// Deals the slots in order, or any script of slots.
class SlotScript : public RandomSource {
public:
    std::vector<int> script;
    std::size_t next = 0;
    void seedFromClock() override {}
    double uniform() override
    {
        if (script.empty()) return 0.5;
        const int slot = script[next++ % script.size()];
        return (slot - 0.5) / 48.0;
    }
};

// The suit-by-suit deal that plays out to the end (see the core victory test).
inline std::vector<int> suitBySuitSlots()
{
    std::vector<int> order;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 2; c <= 6; ++c) order.push_back(10 * (r - 1) + (c - 1));
        for (int c = 7; c <= 11; ++c) order.push_back(10 * (r - 1) + 10 - (c - 7));
        order.push_back(40 + r);
        order.push_back(49 - r);
    }
    return order;
}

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

// A main window in a fresh directory, with fake dialogs and a scripted deal.
struct Form2Harness {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    FakeDialogs dialogs;
    SlotScript random;
    std::unique_ptr<Form2> window;

    QString file(const char* name) const { return dir->filePath(name); }

    void open(const QString& directory = {})
    {
        window = std::make_unique<Form2>(dialogs, random,
                                         (directory.isEmpty() ? dir->path() : directory).toStdString());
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
        random.script = order;
        random.next = 0;
        window->action("ig1")->trigger();
    }

    void click(int leftTwips, int topTwips)
    {
        QTest::mouseClick(window->table(), Qt::LeftButton, {}, TableView::pixelOf(leftTwips, topTwips));
    }
    void clickCard(CardId card) { click(window->model().left(card), window->model().top(card)); }
    void clickPlace(int number) { click(placeNumber(number).left, placeNumber(number).top); }

    QString lastBox() const { return dialogs.boxes.empty() ? QString() : dialogs.boxes.back().text; }
};

}  // namespace ravo::testing
