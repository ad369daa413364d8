// The button's natural size in a layout: its caption and picture placed as they are painted, padded as the
// widget style pads a push button's text, with room for the rounded ends of the rounded styles.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/shape/shape_geometry.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

// Between a picture and the caption beside, above or below it.
constexpr int kPictureSpacing = 4;
// The picture margin of the left and right alignments when the style has no corner radius.
constexpr int kSquareMargin = 8;

} // namespace

QSize GlossButtonPrivate::sizeHint() const
{
    const QFont font = q->QWidget::font();
    // The caption as shown: the access-key markers take no room. Without one the button is a line high.
    const QString shown = shownCaption();
    const QSize text = platform::Surface::measureText(font, shown.isEmpty() ? QStringLiteral(" ") : shown);
    const int tw = shown.isEmpty() ? 0 : text.width();
    const int th = text.height();
    const int pw = pictureSize().width();
    const int ph = pictureSize().height();
    const int spacing = m_Picture && tw > 0 ? kPictureSpacing : 0;

    QSize contents(std::max(tw, pw), std::max(th, ph));
    const bool beside = m_PictureAlignment == PictureLeft || m_PictureAlignment == PictureRight;
    if (m_PictureAlignment == PictureTop || m_PictureAlignment == PictureBottom)
        contents.setHeight(th + ph + spacing);

    QStyleOptionButton option;
    option.initFrom(q);
    option.text = shown;
    QSize size = q->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, q);
    // The rounded ends take room from the face; a picture beside the caption sits that far in (the caption
    // stays centred on the whole button, so the room is kept on both sides).
    const int radius = cornerRadiusForStyle(m_Style, size.width(), size.height()).value_or(0);
    if (beside) {
        const int margin = radius == 0 ? kSquareMargin : radius;
        size.setWidth(std::max(size.width(), tw + 2 * (margin + pw + spacing)));
    } else {
        size.rwidth() += radius;
    }
    return size;
}

void GlossButtonPrivate::contentChanged()
{
    q->updateGeometry();
}

QSize GlossButton::sizeHint() const
{
    return d_ptr ? d_ptr->sizeHint() : QWidget::sizeHint();
}

QSize GlossButton::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace controls
