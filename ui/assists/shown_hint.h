#pragma once

#include <QObject>
#include <QRect>
#include <vector>

namespace ravo {

class TableView;

// The hint's marks on the table: they last until the player's next click
// or key, wherever it goes.
class ShownHint : public QObject {
public:
    explicit ShownHint(TableView& table);
    ~ShownHint() override;

    void show(std::vector<QRect> marks);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableView& table_;
    bool shown_ = false;
};

}  // namespace ravo
