#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;
class QComboBox;
class QListView;

// The rows of a list as a candidate reads them: each as high as its text needs, wrapped to
// the list's width, with room above and below it, so that neither the highlight nor the
// list's edge cuts a line and no name runs out of sight to the right.
class ListRows : public QStyledItemDelegate
{
public:
    explicit ListRows(QAbstractItemView *view);

    // Gives a list, or the drop-down list of a combo box, such rows.
    static void install(QListView *list);
    static void install(QComboBox *combo);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int textMargin() const;

    QAbstractItemView *const m_view;
};
