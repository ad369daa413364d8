#pragma once
// A browser pane: a QWebEngineView on the one shared profile, with the operations the program uses.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QWebEngineView;

namespace platform::web {

class PanePage;

class WebPane : public QWidget {
    Q_OBJECT
public:
    explicit WebPane(QWidget* parent = nullptr);
    ~WebPane() override;

    // Starts loading the address and returns at once; a new navigation replaces one in progress.
    // "about:" followed by HTML renders that HTML as the document.
    void Navigate(const QString& address);
    void Navigate2(const QString& address);

    // The full address of the document shown now ("" before the first navigation has committed).
    QString LocationURL() const;

    // From then on the pane shows none of the page's own dialog boxes.
    void setSilent(bool silent);
    bool Silent() const;

    // ---- Document operations --------------------------------------------------------------
    // Each runs as page script with every value passed as a JSON string literal; a step that fails
    // (no document yet, no element of that name) leaves the page as it was and reports nothing.
    // They run in the order they were asked for.

    // Replaces the blank document with this text (document.open, write, close).
    void documentWrite(const QString& html);
    // Sets the value of a field of the form (or element) found by name, as All(form)(field).Value does.
    void setFormFieldValue(const QString& formName, const QString& fieldName, const QString& value);
    // Sends the form found by name; the response loads into this pane.
    void submitForm(const QString& formName);
    // Sets body.scroll (an attribute the page may read) and removes the scroll bars when it is "no".
    void setBodyScroll(const QString& value);
    // Sets body.style.border to the number given.
    void setBodyStyleBorder(int value);

    // Runs a script and hands its result (as JSON text, "" when it failed) to the callback. Values must
    // reach the script through arguments, never spliced into its text. The callback never runs once
    // the pane is being destroyed; a caller that may go before the pane guards its own callback.
    void evaluate(const QString& functionSource, const QStringList& arguments,
                  std::function<void(const QString& json)> callback);

    QWebEngineView* view() const;
    // Whether a navigation is under way (started and not yet finished).
    bool isLoading() const;
    // Whether the last navigation that finished got its document (false for a network failure,
    // which leaves the pane blank).
    bool loadSucceeded() const;

signals:
    // A navigation has committed in the pane (its address is the one now shown).
    void NavigateComplete2(const QString& address);
    // The document of a navigation has finished loading (successfully or not).
    void DocumentComplete(const QString& address);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void onLoadFinished(bool ok);
    void writeNow(const QString& html);
    static QString scriptCall(const QString& functionSource, const QStringList& arguments);
    void runSteps(const QString& functionSource, const QStringList& arguments);

    QWebEngineView* m_view = nullptr;
    PanePage* m_page = nullptr;
    bool m_loading = false;
    bool m_loadSucceeded = true;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QStringList m_pendingWrites; // writes waiting for the document being loaded
};

} // namespace platform::web
