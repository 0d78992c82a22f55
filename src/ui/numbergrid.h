#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

// A page's question-number buttons: one label per question, built in a loop, all sending
// the one signal that carries the number.
class NumberGrid : public QObject
{
    Q_OBJECT

public:
    struct Cell {
        int number;
        QString objectName;
        QRect geometry;
    };

    NumberGrid(QWidget *page, const QList<Cell> &cells);

    QLabel *cell(int number) const;
    QList<int> numbers() const;

    // Back colour (0x00BBGGRR) and whether the digits show a right answer.
    void paint(int number, quint32 background, bool correct);

Q_SIGNALS:
    void clicked(int number);

private:
    QList<QPair<int, QLabel *>> m_cells;
};
