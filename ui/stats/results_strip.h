#pragma once

#include <QWidget>
#include <vector>

#include "record/game_record.h"
#include "table/language.h"

namespace ravo {

// The last games as a row of marks, oldest on the left: a full disc for a
// win, a ring for the demo's, a cross for a game given up, a dot for one
// not finished. A screen reader gets the same row in words.
class ResultsStrip : public QWidget {
public:
    explicit ResultsStrip(QWidget* parent = nullptr);

    void setResults(std::vector<record::Result> results, Language language);
    const std::vector<record::Result>& results() const { return results_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kMarkSize = 11;
    static constexpr int kPitch = 14;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<record::Result> results_;
};

// A result in words, for the lists and for a screen reader.
QString resultWords(record::Result result, Language language);

}  // namespace ravo
