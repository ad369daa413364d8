#pragma once
// The member list: a list widget with the index rules the program relies on. Setting the index outside
// the list fails and changes nothing; every change of the index, and a click on an entry, raises Click.
#include <QListWidget>

#include <stdexcept>

namespace app {

class ListIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int ListIndex() const;
    // Throws ListIndexError, leaving the selection as it was, when index is not an entry (-1 clears).
    void setListIndex(int index);
    int ListCount() const;
    QString List(int index) const;
    void AddItem(const QString& text);
    void Clear();

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_rowBeforePress = -1;
};

} // namespace app
