#include "listrows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QScrollBar>

namespace {

// Room above and below a row's text, in pixels.
constexpr int Room = 3;

} // namespace

ListRows::ListRows(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

void ListRows::install(QListView *list)
{
    list->setItemDelegate(new ListRows(list));
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(false);
    // Rows are measured at the list's width: a new width measures them again.
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListRows::install(QComboBox *combo)
{
    combo->setItemDelegate(new ListRows(combo->view()));
    combo->view()->setTextElideMode(Qt::ElideNone);
}

int ListRows::textMargin() const
{
    // The style keeps this much between a row's edge and its text.
    return m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
}

QSize ListRows::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    int width = m_view->viewport()->width();
    if (width <= 0)
        width = m_view->width();
    const int room = qMax(1, width - 2 * textMargin());
    const QRect text = opt.fontMetrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, opt.text);
    return QSize(qMin(width, text.width() + 2 * textMargin()), text.height() + 2 * Room);
}

void ListRows::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.features |= QStyleOptionViewItem::WrapText;
    opt.textElideMode = Qt::ElideNone;
    QStyledItemDelegate::paint(painter, opt, index);
}
