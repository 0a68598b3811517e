#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace ravo {

// The help of the game: the program's help-file setting ("ravo.HLP",
// "ravoe.HLP") names one of the texts built into the program, and a help
// context names an anchor in it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the window with helpFile at the topic of context; a viewer that
    // is already open switches to it and scrolls back to the topic.
    void open(const QString& helpFile, int context);

    // The built-in text for a help-file setting; empty for an unknown name.
    static QUrl sourceFor(const QString& helpFile);
    static QString anchorFor(int context);

    QUrl currentSource() const;
    QString currentAnchor() const;
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QUrl source_;
    QString anchor_;
    bool placed_ = false;
};

}  // namespace ravo
