// News for screen readers that no control carries, such as how a turn came out: said without showing
// anything on the screen.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
public:
    // Lives on the window whose news it tells; the window owns it.
    explicit Announcer(QWidget* window);

    void Say(const QString& text);
};
