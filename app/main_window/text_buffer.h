#pragma once
// r1: a control that only holds text (the harvest's page buffer). It lies outside the client area and
// never shows anything, so it keeps the text in a string rather than laying it out.
#include <QString>
#include <QWidget>

namespace app {

class TextBuffer : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    const QString& Text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

private:
    QString m_text;
};

} // namespace app
