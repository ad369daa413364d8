#pragma once
// Test access to a GlossButton's model: its private state, and a log of what it asks to repaint and
// reshape and of the events it raises, interleaved with the host's notifications.
#include "controls/glossbutton/gloss_button_p.h"
#include "tests/support/recording_host.h"

namespace controls {

struct GlossButtonProbe {
    static bool& mouseOver(GlossButton& b) { return GlossButtonPrivate::get(b).m_MouseOver; }
    static bool& hasFocus(GlossButton& b) { return GlossButtonPrivate::get(b).m_HasFocus; }
    static bool initialized(const GlossButton& b) { return GlossButtonPrivate::get(b).m_Initialized; }
    static std::int32_t mousePointer(const GlossButton& b) { return GlossButtonPrivate::get(b).m_MousePointer; }
    static OleColor surfaceForeColor(const GlossButton& b) { return GlossButtonPrivate::get(b).m_SurfaceForeColor; }
    static bool trackMouse(const GlossButton& b) { return GlossButtonPrivate::get(b).m_TrackMouse; }
    static bool trackUser32(const GlossButton& b) { return GlossButtonPrivate::get(b).m_TrackUser32; }
    static QStringList subclassedWindows(const GlossButton& b) { return GlossButtonPrivate::get(b).m_Subclasser.subclassedKeys(); }
    static platform::HWND window(const GlossButton& b) { return GlossButtonPrivate::get(b).m_Window.hWnd(); }
    static bool isFunctionExported(const GlossButton& b, const QString& function, const QString& module)
    {
        return GlossButtonPrivate::get(b).IsFunctionExported(function, module);
    }
    static std::int16_t LoWord(std::int32_t v) { return GlossButtonPrivate::LoWord(v); }
    static std::int16_t HiWord(std::int32_t v) { return GlossButtonPrivate::HiWord(v); }

    // What the last paint laid out and converted: the rows of the gloss face and of the Style 6 face, and the
    // surface's own work.
    static std::int32_t glossRows(const GlossButton& b) { return GlossButtonPrivate::get(b).m_GlossRows.rowCount(); }
    static std::int32_t roundedFaceRows(const GlossButton& b)
    {
        return GlossButtonPrivate::get(b).m_RoundedFaceLayout.rowCount();
    }
    static platform::Surface::Work surfaceWork(const GlossButton& b) { return GlossButtonPrivate::get(b).m_Surface.work(); }

    // Every repaint ("redraw <state>"), reshape ("shape") and event goes into the host's log.
    static void recordInto(GlossButton& b, testing_support::RecordingHost& host)
    {
        GlossButtonPrivate::get(b).m_RedrawObserver = [&host](std::int32_t state) { host.record(QStringLiteral("redraw %1").arg(state)); };
        GlossButtonPrivate::get(b).m_ShapeObserver = [&host] { host.record(QStringLiteral("shape")); };
        const auto mouse = [&host](const char* name) {
            return [&host, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
                host.record(QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y));
            };
        };
        QObject::connect(&b, &GlossButton::Click, [&host] { host.record(QStringLiteral("Click")); });
        QObject::connect(&b, &GlossButton::DblClick, [&host] { host.record(QStringLiteral("DblClick")); });
        QObject::connect(&b, &GlossButton::MouseEnter, [&host] { host.record(QStringLiteral("MouseEnter")); });
        QObject::connect(&b, &GlossButton::MouseLeave, [&host] { host.record(QStringLiteral("MouseLeave")); });
        QObject::connect(&b, &GlossButton::Status, [&host](QString& s) { host.record(QStringLiteral("Status ") + s); });
        QObject::connect(&b, &GlossButton::MouseDown, mouse("MouseDown"));
        QObject::connect(&b, &GlossButton::MouseMove, mouse("MouseMove"));
        QObject::connect(&b, &GlossButton::MouseUp, mouse("MouseUp"));
    }
};

} // namespace controls
