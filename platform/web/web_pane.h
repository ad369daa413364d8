#pragma once
// A browser pane: a QWebEngineView on the one shared profile, with the operations the program uses.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace platform::web {

class PanePage;

// How one navigation of a pane ended.
struct LoadOutcome {
    quint64 navigation = 0; // which of the pane's navigations, counting from 1
    bool succeeded = false; // its document came with a success status
    int httpStatus = 0;     // the error status its answer came with, 0 when none
    int networkError = 0;   // the engine's network error (negative) when no answer came, else 0
    bool replaced = false;  // it gave way to another navigation, or was stopped
    QString address;        // where it ended, after redirects
};

class WebPane : public QWidget {
    Q_OBJECT
public:
    explicit WebPane(QWidget* parent = nullptr);
    ~WebPane() override;

    // Starts loading the address and returns at once; a new navigation replaces one in progress.
    // "about:" followed by HTML renders that HTML as the document.
    void Navigate(const QString& address);
    void Navigate2(const QString& address);
    // Stops the load under way (a document still fetching its images keeps what it has); its end
    // comes as for any load.
    void Stop();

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
    // Whether a navigation under way has yet to put its document in place: the document shown now
    // is about to go.
    bool newDocumentPending() const { return m_loading && !m_documentPlaced; }
    // Whether the last navigation that finished got its document (false for a network failure,
    // which leaves the pane blank).
    bool loadSucceeded() const;
    // Navigations started so far, whoever started them; a navigation's number in LoadEnded.
    quint64 navigationsStarted() const { return m_navigations; }

signals:
    // Both are raised from the event loop, never from inside the browser engine, so that a handler may
    // delete the pane.
    // A navigation has put its new document in place, before that document's images and other resources
    // have arrived: once for every navigation, whoever started it (Navigate, a clicked link, a submitted
    // form, a script), the same address again, and every frame's own; and once for a navigation that
    // failed before any document came. A navigation replaced by another one raises nothing. The address
    // is that of the new document (the frame's own for a frame).
    void NavigateComplete2(const QString& address);
    // The document of a navigation has finished loading (successfully or not).
    void DocumentComplete(const QString& address);
    // A navigation ended, and how (raised just before its DocumentComplete, also for one replaced,
    // which may carry the number of the navigation that replaced it).
    void LoadEnded(const platform::web::LoadOutcome& outcome);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void onDocumentPlaced(bool mainFrame, const QUrl& url);
    void raiseLater(void (WebPane::*event)(const QString&), const QString& address);
    static QString addressOf(const QUrl& url);
    void writeNow(const QString& html);
    static QString scriptCall(const QString& functionSource, const QStringList& arguments);
    void runSteps(const QString& functionSource, const QStringList& arguments);

    QWebEngineView* m_view = nullptr;
    PanePage* m_page = nullptr;
    bool m_loading = false;
    // The navigation under way has put its document in place.
    bool m_documentPlaced = false;
    bool m_loadSucceeded = true;
    quint64 m_navigations = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QStringList m_pendingWrites; // writes waiting for the document being loaded
};

} // namespace platform::web
