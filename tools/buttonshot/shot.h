#pragma once
// Rendering buttons off screen: one button as its window shows it, or a labelled gallery of every style.
#include "platform/hosting/ole_types.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace buttonshot {

struct ShotOptions {
    std::int32_t style = 3;
    std::int32_t state = 0;
    int width = 121;
    int height = 49;
    QString caption = QStringLiteral("자동 시작");
    bool enabled = true;
    bool checked = false;
    std::int32_t alignment = 0;
    std::int32_t scheme = 0; // 0: the stock colours of a new button
    std::int32_t borderBrightness = 0;
};

// The container behind the buttons: pixels outside a rounded window show this colour.
constexpr platform::OleColor kContainerColour = 0x00F0F0F0;

// One button painted in the state, with the pixels outside its window shape in the container's colour.
QImage renderButton(const ShotOptions& options);

// Every style (rows) in states 0 to 4, enabled and then disabled (columns), with labels.
QImage renderGallery(const ShotOptions& base);

} // namespace buttonshot
