/*
 * Adapts a single-selection list widget: moving to an entry, or clicking the entry already
 * selected, emits Click, and index or entry access outside the list throws ListIndexError.
 */
#include "app/main_window/list_box.h"

#include <QMouseEvent>

namespace app {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, as when the list is cleared, emits no Click.
        if (row >= 0)
            emit Click();
    });
    // A click on the entry that is already selected raises Click as well.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (row(item) == m_rowBeforePress)
            emit Click();
    });
}

int ListBox::ListIndex() const
{
    return currentRow();
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw ListIndexError("list index out of range");
    setCurrentRow(index);
}

int ListBox::ListCount() const
{
    return count();
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    if (!it)
        throw ListIndexError("list index out of range");
    return it->text();
}

void ListBox::AddItem(const QString& text)
{
    addItem(text);
}

void ListBox::Clear()
{
    clear();
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    // Taken before the base handler moves the selection, so the click handler can tell a click on
    // the already-selected row.
    m_rowBeforePress = currentRow();
    QListWidget::mousePressEvent(e);
}

} // namespace app
