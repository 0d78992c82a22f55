#pragma once

#include <QLabel>

// A label (or picture) that acts on a left click: links, section tabs, number buttons.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &text = {}, QWidget *parent = nullptr);

    // The pointer that tells a link from plain text.
    void showLinkCursor();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
