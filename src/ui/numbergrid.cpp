#include "numbergrid.h"

#include "clicklabel.h"
#include "questionstate.h"
#include "screen.h"

NumberGrid::NumberGrid(QWidget *page, const QList<Cell> &cells)
    : QObject(page)
{
    for (const Cell &c : cells) {
        auto *label = new ClickLabel(QString::number(c.number), page);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setObjectName(c.objectName);
        label->setGeometry(c.geometry);
        connect(label, &ClickLabel::clicked, this, [this, n = c.number] { Q_EMIT clicked(n); });
        m_cells.append({c.number, label});
        paint(c.number, QuestionState::UnvisitedColor, false);
    }
}

QLabel *NumberGrid::cell(int number) const
{
    for (const auto &[n, label] : m_cells) {
        if (n == number)
            return label;
    }
    return nullptr;
}

QList<int> NumberGrid::numbers() const
{
    QList<int> result;
    for (const auto &entry : m_cells)
        result << entry.first;
    return result;
}

void NumberGrid::paint(int number, quint32 background, bool correct)
{
    QLabel *label = cell(number);
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Screen::color(background));
    palette.setColor(QPalette::WindowText, correct ? Screen::color(QuestionState::CorrectColor) : QColor(Qt::black));
    label->setPalette(palette);
}
