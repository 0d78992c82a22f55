#include "numbergrid.h"

#include "questionstate.h"
#include "ui.h"

#include <QMouseEvent>

namespace {

class NumberCell : public QLabel
{
public:
    NumberCell(int number, QWidget *parent)
        : QLabel(QString::number(number), parent)
        , m_number(number)
    {
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
    }

    std::function<void(int)> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick(m_number);
    }

private:
    int m_number;
};

} // namespace

NumberGrid::NumberGrid(QWidget *page, const QList<Cell> &cells)
    : QObject(page)
{
    for (const Cell &c : cells) {
        auto *label = new NumberCell(c.number, page);
        label->setObjectName(c.objectName);
        label->setGeometry(c.geometry);
        label->onClick = [this](int n) { Q_EMIT clicked(n); };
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
    palette.setColor(QPalette::Window, Ui::color(background));
    palette.setColor(QPalette::WindowText, correct ? Ui::color(QuestionState::CorrectColor) : QColor(Qt::black));
    label->setPalette(palette);
}
