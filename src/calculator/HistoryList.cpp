#include "HistoryList.h"

#include <QEvent>
#include <QStyledItemDelegate>

namespace quorbel {

// Gives every line the size of the largest line measured.
class TWidestLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return widest.isValid() ? widest : QStyledItemDelegate::sizeHint(option, index);
    }
    // The line's own size, as a list of lines of their own sizes gives it.
    QSize OwnSize(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return QStyledItemDelegate::sizeHint(option, index);
    }

    QSize widest;
};

THistoryList::THistoryList(QWidget* parent) : QListWidget(parent), lines_(new TWidestLineDelegate(this))
{
    setItemDelegate(lines_);
    setUniformItemSizes(true);
    QAbstractItemModel* lines = model();
    connect(lines, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { Measure(first, last); });
    connect(lines, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { Measure(from.row(), to.row()); });
    // Fewer lines may be narrower: measured again (seldom: the history is
    // only ever cleared whole).
    connect(lines, &QAbstractItemModel::rowsRemoved, this, &THistoryList::MeasureAll);
    connect(lines, &QAbstractItemModel::modelReset, this, &THistoryList::MeasureAll);
}

// The list's items go with its base class, after this part of it.
THistoryList::~THistoryList()
{
    disconnect(model(), nullptr, this, nullptr);
}

void THistoryList::Measure(int first, int last)
{
    if (first > last)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = first; row <= last; ++row)
        lines_->widest = lines_->widest.expandedTo(lines_->OwnSize(option, model()->index(row, 0)));
}

void THistoryList::MeasureAll()
{
    lines_->widest = QSize();
    Measure(0, count() - 1);
}

void THistoryList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        MeasureAll();
    QListWidget::changeEvent(event);
}

} // namespace quorbel
