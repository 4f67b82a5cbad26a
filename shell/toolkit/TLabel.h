// A text label that grows to fit its caption, keeping its top-left corner.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const QRect& geometry, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

private:
    QSize designSize;
};
