#pragma once
// Tavoline: a hostable banner that shows an animated image from a web address through an inner
// browser pane and reports a click on it. It draws nothing itself: it writes a tiny page for the pane.
#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace platform::web {
class WebPane;
}

namespace tavoline {

class Tavoline : public QWidget {
    Q_OBJECT
public:
    explicit Tavoline(QWidget* parent = nullptr);

    // GifFilePath, write-only: the address of the image. There is no read access.
    Q_INVOKABLE void setGifFilePath(const QString& inPath);

    // The inner size in twips, 15 twips to a pixel.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // The frame that clips the pane (hidden until a path is set) and the pane inside it.
    QFrame* const picAni;
    platform::web::WebPane* const webAni;

signals:
    // Every completed navigation of the pane that is not ignored: in use, a click on the banner.
    void Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void webAni_NavigateComplete2();

    std::array<QLabel*, 3> m_aboutLabels{};
    // While true, the next completed navigation raises no Click: the load of the page set before showing.
    bool IgnoreNextNavigate = false;
};

} // namespace tavoline
