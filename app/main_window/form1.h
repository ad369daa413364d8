#pragma once
// Form1, the program's only window: the request pane, the command column, the hidden working panes,
// three timers and a menu bar with two links. Its event handlers live in files named after their job.
#include "app/main_window/settings.h"
#include "platform/hosting/control_host.h"

#include <QMainWindow>

#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace controls {
class GlossButton;
}
namespace platform::web {
class PageFetcher;
class WebPane;
struct FetchResult;
}

namespace app {

class ListBox;
class RequestPageCheck;
class RequestRun;
class RunRecord;
class RunWorld;
class TextBuffer;

// The intervals of the three timers. The program uses the fixed ones; tests may shorten them.
struct TimerIntervals {
    std::chrono::milliseconds harvest{2000};
    std::chrono::milliseconds check{1500};
    std::chrono::milliseconds advance{1000};
    // A member's request page that has not loaded in the request pane by then counts as failed: as
    // long as the page fetcher gives a transfer.
    std::chrono::milliseconds pageLoadLimit{15000};
};

class Form1 : public QMainWindow, public platform::ControlHost {
    Q_OBJECT
    friend class Form1RunWorld;

public:
    // The program's caption, also the caption of the end message box.
    static const QString kTitle;
    static const QString kWelcomePage; // without the blog address and closing tags
    // A member the run record shows a request was sent to is not sent again for this many days.
    static constexpr int kResendAfterDays = 30;

    explicit Form1(Settings settings, TimerIntervals intervals = {}, QWidget* parent = nullptr);
    ~Form1() override;

    const Settings& settings() const { return m_settings; }
    QString welcomePage() const;

    // ---- Controls, by their design names ----------------------------------------------------
    QFrame* Picture2 = nullptr;
    platform::web::WebPane* w2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    controls::GlossButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
    controls::GlossButton* GlossButton1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    ListBox* List1 = nullptr;
    platform::web::WebPane* ad1 = nullptr;
    QWidget* ee1 = nullptr; // the banner control, or nothing when it could not be created
    QLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QFrame* Picture1 = nullptr;
    TextBuffer* r1 = nullptr;
    platform::web::PageFetcher* Inet1 = nullptr;
    platform::web::WebPane* w1 = nullptr;
    QAction* FFC = nullptr;
    QAction* Blog = nullptr;

    // ---- Event handlers ---------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();

    // Fetch-list command and harvest pass.
    void Command1_Click();
    void Timer1_Timer();

    // Request run.
    void List1_Click();
    void w2_DocumentComplete();
    void GlossButton1_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    RequestRun& requestRun() { return *m_run; }

    // Links and advertising.
    // Where the start-up draw takes its number r (0 <= r < 1) from; by default a generator reseeded from the
    // clock at every start-up. Tests fix it.
    void setAdvertisingRandom(std::function<double()> draw);
    void advertisingStartUpFirst();
    void advertisingStartUpRest();
    void FFC_Click();
    void Blog_Click();
    void ee1_Click();
    void ad1_NavigateComplete2();

    // ---- Host services for the two buttons ---------------------------------------------------
    bool ambientUserMode() const override;
    QFont ambientFont() const override;
    QString extenderName(const QWidget& control) const override;
    void propertyChanged(QWidget& control, const QString& name) override;
    std::optional<platform::OleColor> containerBackColor(const QWidget& control) const override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void createControls(const TimerIntervals& intervals);
    void createMenu();
    void loadButtons();
    void createBanner();
    void describeForScreenReaders();
    void createRequestRun(std::chrono::milliseconds pageLoadLimit);

    void harvest(const platform::web::FetchResult& page);
    void openSelectedMember();

    Settings m_settings;
    std::function<double()> m_advertisingRandom;
    quint64 m_harvestFetch = 0; // the harvest pass's fetch under way, 0 when none
    std::unique_ptr<RunRecord> m_record;
    RequestPageCheck* m_requestPage = nullptr;
    std::unique_ptr<RunWorld> m_runWorld;
    std::unique_ptr<RequestRun> m_run;
    bool m_activated = false;
    bool m_openDeferred = false; // a member was selected while a submission waited for its answer
};

} // namespace app
